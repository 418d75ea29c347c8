#include "backup/RestoreJob.h"
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "common/Progress.h"

namespace {

// Shows the zip's contents as the window would, then answers from --yes.
class RestorePrompter : public ConsolePrompter
{
public:
    RestorePrompter(QTextStream &out, QTextStream &err, bool yes) : ConsolePrompter(err), m_out(out), m_yes(yes) {}

    Button question(const QString &, const QString &text, int, Button, Icon) override
    {
        m_out << text << (m_yes ? " Evet (--yes)\n" : " Hayır\n");
        m_out.flush();
        return m_yes ? Yes : No;
    }

private:
    QTextStream &m_out;
    bool m_yes;
};

int runRestore(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bir yedek zip dosyasını geri yükler; önce şu anki verilerin güvenlik yedeğini alır."));
    parser.addOption(QCommandLineOption(QStringLiteral("zip"), QStringLiteral("Geri yüklenecek yedek dosyası."),
                                        QStringLiteral("DOSYA")));
    parser.addOption(QCommandLineOption(QStringLiteral("yes"), QStringLiteral("Sormadan geri yükle.")));
    parser.process(arguments);
    const QString zip = parser.value(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        io.err << "vesk-cli restore: --zip DOSYA verilmeli.\n";
        return CliExit::BadArguments;
    }

    const ProgramSettings settings = CliHome::load(parser);
    RestorePrompter prompter(io.out, io.err, parser.isSet(QStringLiteral("yes")));
    Progress progress;
    const RestoreOutcome outcome = RestoreJob(settings, zip, Clock::system().now()).run(prompter, progress);
    if (!outcome.restored) {
        io.err << "Geri yükleme yapılmadı. Yedekteki verileri yüklemek için --yes ile yeniden çalıştırın.\n";
        return CliExit::NothingToDo;
    }
    if (!outcome.safetyZip.isEmpty())
        io.out << "Güvenlik yedeği: " << outcome.safetyZip << '\n';
    if (!outcome.upgraded.isEmpty())
        io.out << "Güncellenen tablolar: " << outcome.upgraded.join(QStringLiteral(", ")) << '\n';
    io.out << "Geri yükleme tamamlandı.\n";
    return CliExit::Ok;
}

const CliCommand command("restore", "Yedek zip dosyasını geri yükler: --zip DOSYA [--yes].", &runRestore);
} // namespace
