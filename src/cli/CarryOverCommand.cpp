/*
 * Carries one month over for the carry-over command. It checks --month and --answers, takes a run
 * lock on the data file, and confirms the month is the oldest one offered. It then backs up,
 * answers the plan's questions from the list and executes the plan. The answer list must fit the
 * questions exactly before execute runs, so a short or long list changes nothing. After the
 * backup, each refusal names the zip that was kept, when there is one.
 */
#include "cli/AnswerListPrompter.h"
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "common/Progress.h"
#include "period/CarryOver.h"
#include "period/CarryOverMonths.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "store/RunLock.h"

#include <QDir>
#include <QRegularExpression>

namespace {
QDate readMonth(const QString &text)
{
    // Only four digits, a dash and two digits: "2011-05" gives 1 May 2011, and "2011-5" gives an
    // invalid QDate. "2011-13" matches, but QDate(2011, 13, 1) is invalid, so it is refused too.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1) : QDate();
}

// Steps of the carry-over run one by one, so that the command can name the
// backup it made and refuse answers that no question used before anything
// changes.
int carryOver(const ProgramSettings &settings, const QDate &month, AnswerListPrompter &prompter, CliIo &io)
{
    Progress progress;
    // Each progress text is echoed and flushed at once, so steps show while they run.
    QObject::connect(&progress, &Progress::textChanged, [&io](const QString &text) {
        io.out << text << '\n';
        io.out.flush();
    });
    const CarryOver carryOver(settings, month, Clock::system());
    const QString line = CarryOverMonths::lineText(month);
    const BackupOutcome backup = carryOver.backUp(progress);
    // Any result other than Failure goes on; an empty zipPath just means no zip is named below.
    if (backup.result == BackupResult::Failure) {
        io.err << CliCommand::errorLine(CarryOver::backupFailedText(backup.message)) << '\n';
        io.err << line << CarryOver::notCompletedSuffix() << '\n';
        return CliExit::Failure;
    }
    // `kept` is appended to each later refusal, so the user learns where the pre-carry-over backup
    // lies.
    const QString kept = backup.zipPath.isEmpty()
        ? QString()
        : QStringLiteral(" Devirden önce alınan yedek duruyor: %1").arg(QDir::toNativeSeparators(backup.zipPath));
    if (!kept.isEmpty())
        io.out << "Yedek: " << QDir::toNativeSeparators(backup.zipPath) << '\n';
    const std::optional<CarryOverPlan> plan = carryOver.decide(prompter);
    if (!plan) {
        io.err << line << CarryOver::notCompletedSuffix() << '\n';
        // ranOut means the list ended before the questions did, which is a bad call (exit 2). A
        // plan refused by a given answer is a cancel (exit 3).
        if (prompter.ranOut()) {
            io.err << "vesk-cli carry-over: her soru için --answers ile bir cevap verin; hiçbir şey değişmedi." << kept
                   << '\n';
            return CliExit::BadArguments;
        }
        io.err << "vesk-cli carry-over: iptal edildi; hiçbir şey değişmedi." << kept << '\n';
        return CliExit::NothingToDo;
    }
    // Extra answers are refused too, after decide but before execute, so nothing has changed yet.
    if (prompter.unused() > 0) {
        io.err << line << CarryOver::notCompletedSuffix() << '\n';
        io.err << "vesk-cli carry-over: --answers sorulardan fazla (" << prompter.unused()
               << " cevap kullanılmadı); hiçbir şey değişmedi." << kept << '\n';
        return CliExit::BadArguments;
    }
    try {
        carryOver.execute(*plan, progress);
    } catch (const VeskError &e) {
        io.err << line << CarryOver::notCompletedSuffix() << '\n';
        // errorLine puts engine messages on one Turkish line.
        io.err << "vesk-cli carry-over: " << CliCommand::errorLine(e.message()) << '\n';
        return CliExit::Failure;
    }
    io.out << line << CarryOver::completedSuffix() << '\n';
    return CliExit::Ok;
}

int runCarryOver(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bir ayı devreder: arşiv tablolarına kopyalar, güncel tabloları kırpar. "
                                          "Önce veriler yedeklenir."));
    parser.addOption(QCommandLineOption(QStringLiteral("month"), QStringLiteral("Devredilecek ay (yyyy-aa)."),
                                        QStringLiteral("AY")));
    parser.addOption(QCommandLineOption(QStringLiteral("answers"),
                                        QStringLiteral("Sorulara sırayla cevaplar: yes,no,cancel (virgülle)."),
                                        QStringLiteral("LİSTE")));
    CliHome::process(parser, arguments);

    // A missing --month gives empty text, which fails the pattern and is refused below.
    const QDate month = readMonth(parser.value(QStringLiteral("month")));
    if (!month.isValid()) {
        io.err << "vesk-cli carry-over: --month yyyy-aa biçiminde verilmeli (örnek: --month 2011-05).\n";
        return CliExit::BadArguments;
    }
    QList<Prompter::Button> answers;
    QString answerError;
    // The whole list is checked up front, before the home is opened; parse's reason is printed as
    // given.
    if (!AnswerListPrompter::parse(parser.value(QStringLiteral("answers")), &answers, &answerError)) {
        io.err << "vesk-cli carry-over: --answers: " << answerError << '\n';
        return CliExit::BadArguments;
    }

    const ProgramSettings settings = CliHome::load(parser);
    // A second carry-over started meanwhile would find the archive tables
    // half made by the first.
    RunLock lock(settings.dataFile(), QStringLiteral("devir"));
    // Zero wait: a held lock refuses at once. `lock` stays in scope through carryOver() below, for
    // the whole run.
    if (!lock.tryAcquire(0)) {
        io.err << "vesk-cli carry-over: bu veri klasöründe şu anda bir devir yapılıyor; o bittikten sonra yeniden "
                  "deneyin.\n";
        return CliExit::Failure;
    }
    {
        ConsolePrompter prepare(io.err);
        PrepareDatabase(settings, prepare);
        Database db(settings.dataFile(), settings.rootFile());
        const QList<QDate> offered = CarryOverMonths::offered(db, Clock::system().today().date());
        if (offered.isEmpty()) {
            io.err << CarryOverMonths::emptyListText() << '\n';
            return CliExit::NothingToDo;
        }
        // Only the oldest offered month may be carried; a later month is refused and the one due
        // is named.
        if (offered.first() != month) {
            io.err << "vesk-cli carry-over: aylar en eskiden başlayarak sırayla devredilmeli; sıradaki ay "
                   << offered.first().toString(QStringLiteral("yyyy-MM")) << " ("
                   << CarryOverMonths::lineText(offered.first()) << ").\n";
            return CliExit::BadArguments;
        }
    }
    // The answer-list prompter is made only here, so PrepareDatabase's questions above use no
    // --answers entries.
    AnswerListPrompter prompter(io.err, answers);
    return carryOver(settings, month, prompter, io);
}

const CliCommand command("carry-over", "Ayı devreder: --month yyyy-aa [--answers yes,no,cancel].", &runCarryOver);
} // namespace
