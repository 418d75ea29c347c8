#include "app/CommandTable.h"

namespace {

// Picture numbers of the tree and the child windows' icons.
enum Picture {
    GroupPicture = 0,
    DevicePicture,
    PersonPicture,
    OperationPicture,
    ImportPicture,
    DefinitionPicture,
    CarryOverPicture,
    SettingsPicture,
    TimesheetPicture,
    ReportPicture,
    BackupPicture,
    WindowPicture,
    InfoPicture,
    HelpPicture,
    MonitorPicture,
};

CommandNode group(const QString &caption, QList<CommandNode> children)
{
    CommandNode n;
    n.caption = caption;
    n.children = std::move(children);
    return n;
}

CommandNode command(const QString &caption, CommandId id, int picture)
{
    CommandNode n;
    n.caption = caption;
    n.id = id;
    n.picture = picture;
    return n;
}

CommandNode report(const QString &caption, int number)
{
    CommandNode n = command(caption, CommandId::Report, ReportPicture);
    n.reportNumber = number;
    return n;
}

CommandNode menuOnly(CommandNode n)
{
    n.inTree = false;
    return n;
}

CommandNode treeOnly(CommandNode n)
{
    n.inMenu = false;
    return n;
}

CommandNode closing(CommandNode n, GlobalOperation operation)
{
    n.closesChildWindows = operation;
    return n;
}

QList<CommandNode> buildTable()
{
    CommandNode hidden = treeOnly(report(QStringLiteral("Uyuşmazlık Raporu"), 23));
    hidden.hiddenInTree = true;

    CommandNode monitor = command(QStringLiteral("Monitör"), CommandId::Monitor, MonitorPicture);
    monitor.inMenu = false;
    monitor.inTree = false;

    return {
        group(QStringLiteral("Terminal Bilgi Aktarımı"),
              {group(QStringLiteral("Tanımlar"),
                     {command(QStringLiteral("Cihazlar"), CommandId::Cihazlar, DevicePicture),
                      command(QStringLiteral("Personel"), CommandId::TerminalPersonel, PersonPicture),
                      command(QStringLiteral("Yemekhane"), CommandId::Yemekhane, DefinitionPicture)}),
               group(QStringLiteral("İşlemler"),
                     {command(QStringLiteral("Standart Cihazlar"), CommandId::StandartCihazlar, OperationPicture),
                      command(QStringLiteral("Face ID"), CommandId::FaceId, OperationPicture),
                      closing(command(QStringLiteral("Dosyadan Aktar"), CommandId::DosyadanAktar, ImportPicture),
                              GlobalOperation::FileImport)})}),
        group(QStringLiteral("Vesk"),
              {group(QStringLiteral("Ayarlar - Tanımlar"),
                     {command(QStringLiteral("Personel Tanımları"), CommandId::PersonelTanimlari, PersonPicture),
                      command(QStringLiteral("Genel Tanımlar"), CommandId::GenelTanimlar, DefinitionPicture),
                      closing(command(QStringLiteral("Devir"), CommandId::Devir, CarryOverPicture),
                              GlobalOperation::CarryOver),
                      command(QStringLiteral("Seçenekler"), CommandId::Secenekler, SettingsPicture)}),
               group(QStringLiteral("İşlem"),
                     {command(QStringLiteral("Puantaj"), CommandId::Puantaj, TimesheetPicture),
                      command(QStringLiteral("Toplu İşlemler"), CommandId::TopluIslemler, OperationPicture),
                      command(QStringLiteral("İzin Kartı Aktar"), CommandId::IzinKartiAktar, ImportPicture)}),
               group(QStringLiteral("Genel Raporlar"),
                     {report(QStringLiteral("Giriş - Çıkış"), 14), report(QStringLiteral("Gelmeyenler"), 15),
                      report(QStringLiteral("İzin Bilgileri"), 16), report(QStringLiteral("Yıllık İzinler"), 17),
                      report(QStringLiteral("Günlük Rapor"), 2), report(QStringLiteral("Günlük İzin Raporu"), 20),
                      report(QStringLiteral("Denkleştirme"), 21)}),
               group(QStringLiteral("Puantaj Raporları"),
                     {report(QStringLiteral("Ayrıntılı Çalışma"), 0), report(QStringLiteral("Toplam Çalışma"), 1),
                      report(QStringLiteral("Özet"), 4), report(QStringLiteral("Fazla Mesai Detayları"), 7),
                      report(QStringLiteral("Fazla Mesai Toplamları"), 8),
                      treeOnly(report(QStringLiteral("Fazla Mesai Özet"), 22)),
                      report(QStringLiteral("Hafta Tatili Çalışmaları"), 9),
                      report(QStringLiteral("Resmi Tatil Çalışmaları"), 10),
                      report(QStringLiteral("Devamsızlar Özet"), 11), report(QStringLiteral("İzinler"), 12),
                      report(QStringLiteral("İzin Toplamları"), 13), report(QStringLiteral("Devamsızlar"), 3),
                      report(QStringLiteral("Geç Gelenler"), 5), report(QStringLiteral("Erken Gidenler"), 6),
                      group(QStringLiteral("Ücretlendirme"),
                            {report(QStringLiteral("Ayrıntılı Ücret Raporu"), 18),
                             report(QStringLiteral("Özet Ücret Raporu"), 19)}),
                      hidden})}),
        menuOnly(group(QStringLiteral("Araçlar"),
                       {group(QStringLiteral("Yedekleme"),
                              {command(QStringLiteral("Seçenekler..."), CommandId::YedekSecenekler, SettingsPicture),
                               command(QStringLiteral("Şimdi Yedek Al"), CommandId::SimdiYedekAl, BackupPicture),
                               command(QStringLiteral("Geri Yükle..."), CommandId::GeriYukle, BackupPicture)})})),
        menuOnly(group(QStringLiteral("Pencere"),
                       {command(QStringLiteral("&Basamakla"), CommandId::Basamakla, WindowPicture),
                        command(QStringLiteral("Yatay Döşe"), CommandId::YatayDose, WindowPicture),
                        command(QStringLiteral("Dikey Döşe"), CommandId::DikeyDose, WindowPicture)})),
        menuOnly(group(QStringLiteral("Bilgi"), {command(QStringLiteral("Hakkında"), CommandId::Hakkinda, InfoPicture)})),
        menuOnly(group(QStringLiteral("Yardım"), {command(QStringLiteral("index"), CommandId::YardimIndex, HelpPicture)})),
        monitor,
    };
}

template <typename Keep>
QList<CommandNode> filtered(const QList<CommandNode> &nodes, Keep keep)
{
    QList<CommandNode> out;
    for (const CommandNode &n : nodes) {
        if (!keep(n))
            continue;
        CommandNode copy = n;
        copy.children = filtered(n.children, keep);
        out.append(copy);
    }
    return out;
}

void collect(const QList<CommandNode> &nodes, QList<const CommandNode *> &out)
{
    for (const CommandNode &n : nodes) {
        if (!n.isGroup())
            out.append(&n);
        collect(n.children, out);
    }
}

} // namespace

namespace CommandTable {

const QList<CommandNode> &all()
{
    static const QList<CommandNode> table = buildTable();
    return table;
}

QList<CommandNode> menu()
{
    return filtered(all(), [](const CommandNode &n) { return n.inMenu; });
}

QList<CommandNode> tree()
{
    return filtered(all(), [](const CommandNode &n) { return n.inTree; });
}

QList<const CommandNode *> commands()
{
    QList<const CommandNode *> out;
    collect(all(), out);
    return out;
}

const CommandNode *find(CommandKey key)
{
    for (const CommandNode *n : commands())
        if (n->id == key.id && (key.id != CommandId::Report || n->reportNumber == key.reportNumber))
            return n;
    return nullptr;
}

} // namespace CommandTable
