/*
 * Turns a bulk operation word (punches, leave, payment or wage) and its options into a
 * BulkRequest, then runs it through BulkRun over all persons or only the selected ones. Reader
 * collects option values, printing only the first bad one. readRequest fills the fields of the
 * chosen operation and checks cross-field rules with the request's own error(). runBulk loads
 * settings and prepares the database only after the arguments pass. Skipped persons end in
 * Failure, and an empty person list ends in NothingToDo.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Progress.h"
#include "common/TurkishLocale.h"
#include "definitions/BulkRun.h"
#include "definitions/ExtraPaymentKinds.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QElapsedTimer>

namespace {

// Without a value name the option is a flag; with one it takes a value. Names are read as Latin-1,
// descriptions and value names as UTF-8 for their Turkish letters.
QCommandLineOption option(const char *name, const char *description, const char *value = nullptr)
{
    if (!value)
        return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description));
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description), QString::fromUtf8(value));
}

// Reads the option into `out`, or says what is wrong with it.
class Reader
{
public:
    Reader(const QCommandLineParser &parser, CliIo &io) : m_parser(parser), m_io(io) {}

    bool ok() const { return m_ok; }

    QDate date(const char *name)
    {
        const QDate d = TurkishLocale::parseDate(value(name));
        if (!d.isValid())
            fail(name, QStringLiteral("gg.aa.yyyy"));
        return d;
    }
    Moment moment(const char *name)
    {
        const Moment m = TurkishLocale::parseDateTime(value(name));
        // A parsed moment still fails unless the text holds a colon, so a bare date with no time
        // is refused even if parseDateTime accepts it.
        if (m.isEmpty() || !value(name).contains(QLatin1Char(':')))
            fail(name, QStringLiteral("\"gg.aa.yyyy ss:dd\""));
        return m;
    }
    int number(const char *name)
    {
        bool ok = false;
        // "7" gives 7; "3a" or "" leave ok false and fail.
        const int n = value(name).toInt(&ok);
        if (!ok)
            fail(name, QStringLiteral("bir tam sayı"));
        return n;
    }
    Money money(const char *name)
    {
        Money m;
        if (!Money::fromText(value(name), &m))
            fail(name, QStringLiteral("en çok %1 olan bir tutar (1234,56)").arg(BulkRequest::largestAmountText()));
        return m;
    }

private:
    // Values are trimmed, so " 12 " reads as 12; fail() also prints this trimmed text.
    QString value(const char *name) const { return m_parser.value(QString::fromLatin1(name)).trimmed(); }
    void fail(const char *name, const QString &wanted)
    {
        // Only the first failure is printed; later ones just keep m_ok false.
        if (m_ok)
            m_io.err << "vesk-cli bulk: --" << name << " okunamadı: '" << value(name) << "' (" << wanted
                     << " olmalı).\n";
        m_ok = false;
    }

    const QCommandLineParser &m_parser;
    CliIo &m_io;
    // Reading goes on after a failure so every field is tried; the caller checks ok() once at the
    // end.
    bool m_ok = true;
};

bool readRequest(const QString &operation, const QCommandLineParser &parser, CliIo &io, BulkRequest *r)
{
    Reader read(parser, io);
    if (operation == QLatin1String("punches")) {
        r->operation = BulkOperation::Punches;
        r->punchFrom = read.date("from");
        r->punchTo = read.date("to");
        r->shift = read.number("shift");
    } else if (operation == QLatin1String("leave")) {
        r->operation = BulkOperation::Leave;
        r->leaveStart = read.moment("start");
        r->leaveEnd = read.moment("end");
        r->leaveType = read.number("type");
    } else if (operation == QLatin1String("payment")) {
        r->operation = BulkOperation::ExtraPayment;
        r->paymentDate = read.date("date");
        r->paymentKind = read.number("kind");
        r->amount = read.money("amount");
        // The description is taken as given (not trimmed) and never fails.
        r->description = parser.value(QStringLiteral("description"));
        // The kind is checked only when all fields read well, so at most one error line is
        // printed. An unknown kind is one ExtraPaymentKinds has no text for.
        if (read.ok() && ExtraPaymentKinds::textOf(r->paymentKind).isEmpty()) {
            io.err << "vesk-cli bulk: --kind 10, 11, 12, 20 veya 21 olmalı.\n";
            return false;
        }
    } else if (operation == QLatin1String("wage")) {
        r->operation = BulkOperation::WageAdjustment;
        r->byRate = parser.isSet(QStringLiteral("rate"));
        // Both options given or both missing give equal booleans and are refused: exactly one must
        // be set.
        if (r->byRate == parser.isSet(QStringLiteral("new-wage"))) {
            io.err << "vesk-cli bulk: wage için --rate veya --new-wage (yalnız biri) verilmeli.\n";
            return false;
        }
        if (r->byRate)
            r->rate = read.money("rate");
        else
            r->newWage = read.money("new-wage");
    } else {
        io.err << "vesk-cli bulk: işlem punches, leave, payment veya wage olmalı.\n";
        return false;
    }
    // Reader has already printed the reason, so this returns without a second message.
    if (!read.ok())
        return false;
    // Cross-field rules live in BulkRequest::error(); non-empty text is the reason for refusing.
    const QString error = r->error();
    if (!error.isEmpty()) {
        io.err << "vesk-cli bulk: " << error << '\n';
        return false;
    }
    return true;
}

int runBulk(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Toplu işlem: tüm personele (veya --selected ile seçilenlere) hareket, izin, "
                                          "kazanç/kesinti ekler ya da ücret ayarlar; her personel tek işlemde yazılır."));
    parser.addPositionalArgument(QStringLiteral("işlem"), QStringLiteral("punches | leave | payment | wage"));
    parser.addOptions({
        option("selected", "Yalnız seçilen personele uygula (PerSec sırasıyla)."),
        option("from", "punches: başlangıç tarihi.", "TARİH"),
        option("to", "punches: bitiş tarihi.", "TARİH"),
        option("shift", "punches: mesai numarası.", "NO"),
        option("start", "leave: başlangıç \"gg.aa.yyyy ss:dd\".", "ZAMAN"),
        option("end", "leave: bitiş \"gg.aa.yyyy ss:dd\".", "ZAMAN"),
        option("type", "leave: izin numarası.", "NO"),
        option("date", "payment: tarih.", "TARİH"),
        option("kind", "payment: 10 Prim, 11 Gıda, 12 Kömür, 20 Avans, 21 Ceza.", "KOD"),
        option("amount", "payment: tutar.", "TUTAR"),
        option("description", "payment: açıklama.", "METİN"),
        option("rate", "wage: artış oranı (%).", "ORAN"),
        option("new-wage", "wage: yeni aylık ücret.", "TUTAR"),
    });
    CliHome::process(parser, arguments);
    const QStringList positional = parser.positionalArguments();
    // Exactly one positional word; none or extra words are refused.
    if (positional.size() != 1) {
        io.err << "vesk-cli bulk: bir işlem verilmeli: punches, leave, payment veya wage.\n";
        return CliExit::BadArguments;
    }
    BulkRequest request;
    request.persons = parser.isSet(QStringLiteral("selected")) ? BulkPersonChoice::Selected : BulkPersonChoice::All;
    if (!readRequest(positional.first(), parser, io, &request))
        return CliExit::BadArguments;

    // Settings are loaded only after the arguments pass, so bad arguments exit 2 without touching
    // the home.
    ProgramSettings settings = CliHome::load(parser);
    // Made with no preset answer, so each question from PrepareDatabase takes its own default
    // button.
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    // The timer covers only the BulkRun, not loading or preparing.
    QElapsedTimer timer;
    timer.start();
    Progress progress;
    const BulkRun::Outcome o = BulkRun(db, settings.tableNames).run(request, &progress);
    const qint64 ms = timer.elapsed();
    io.out << o.persons << " kişi, " << o.rows << " satır, " << o.skipped << " atlandı, " << ms << " ms\n";
    if (o.skipped > 0) {
        // Every person asked for was to be changed: any left as they were
        // is a failure, with the first reason.
        io.err << "vesk-cli bulk: " << o.skipped << " personel atlandı; ilk hata: " << o.firstError << '\n';
        return CliExit::Failure;
    }
    // Reached only with nothing skipped, so zero means the choice matched no one; the message says
    // which list was empty.
    if (o.persons == 0) {
        io.err << (request.persons == BulkPersonChoice::Selected
                       ? "vesk-cli bulk: seçilen personel listesi boş; önce personel seçin ya da --selected vermeyin.\n"
                       : "vesk-cli bulk: hiç personel yok; önce personel ekleyin.\n");
        return CliExit::NothingToDo;
    }
    return CliExit::Ok;
}

const CliCommand command("bulk",
                         "Toplu işlem: punches --from --to --shift | leave --start --end --type | payment | wage "
                         "[--selected].",
                         &runBulk);
} // namespace
