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

namespace {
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
    parser.process(arguments);

    const QDate month = QDate::fromString(parser.value(QStringLiteral("month")) + QStringLiteral("-01"), Qt::ISODate);
    if (!month.isValid()) {
        io.err << "vesk-cli carry-over: --month yyyy-aa biçiminde verilmeli (örnek: --month 2011-05).\n";
        return CliExit::BadArguments;
    }
    QList<Prompter::Button> answers;
    QString answerError;
    if (!AnswerListPrompter::parse(parser.value(QStringLiteral("answers")), &answers, &answerError)) {
        io.err << "vesk-cli carry-over: --answers: " << answerError << '\n';
        return CliExit::BadArguments;
    }

    const ProgramSettings settings = CliHome::load(parser);
    {
        ConsolePrompter prepare(io.err);
        PrepareDatabase(settings, prepare);
        Database db(settings.dataFile(), settings.rootFile());
        const QList<QDate> offered = CarryOverMonths::offered(db, Clock::system().today().date());
        if (offered.isEmpty()) {
            io.err << CarryOverMonths::emptyListText() << '\n';
            return CliExit::NothingToDo;
        }
        if (offered.first() != month) {
            io.err << "vesk-cli carry-over: aylar en eskiden başlayarak sırayla devredilmeli; sıradaki ay "
                   << offered.first().toString(QStringLiteral("yyyy-MM")) << " ("
                   << CarryOverMonths::lineText(offered.first()) << ").\n";
            return CliExit::BadArguments;
        }
    }

    Progress progress;
    QObject::connect(&progress, &Progress::textChanged, [&io](const QString &text) {
        io.out << text << '\n';
        io.out.flush();
    });
    AnswerListPrompter prompter(io.err, answers);
    const CarryOver carryOver(settings, month, Clock::system());
    const CarryOver::Outcome outcome = carryOver.run(prompter, progress);
    const QString line = CarryOverMonths::lineText(month);
    switch (outcome.result) {
    case CarryOver::Result::Completed:
        io.out << line << CarryOver::completedSuffix() << '\n';
        return CliExit::Ok;
    case CarryOver::Result::Cancelled:
        io.err << line << CarryOver::notCompletedSuffix() << '\n';
        if (prompter.ranOut()) {
            io.err << "vesk-cli carry-over: her soru için --answers ile bir cevap verin; hiçbir şey değişmedi.\n";
            return CliExit::BadArguments;
        }
        return CliExit::NothingToDo;
    case CarryOver::Result::BackupFailed:
    case CarryOver::Result::Failed:
        break;
    }
    io.err << line << CarryOver::notCompletedSuffix() << '\n';
    return CliExit::Failure;
}

const CliCommand command("carry-over", "Ayı devreder: --month yyyy-aa [--answers yes,no,cancel].", &runCarryOver);
} // namespace
