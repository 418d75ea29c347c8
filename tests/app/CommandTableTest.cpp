/*
 * Tests CommandTable. The menu and the tree are compared through slash-joined caption paths, to
 * check that they share one hierarchy. Report commands must cover the numbers 0–23, each once. The
 * global operations must carry the right child-window closing marker and closing-question text.
 */
#include "app/CommandTable.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Top-level captions only; children are ignored.
QStringList captions(const QList<CommandNode> &nodes)
{
    QStringList out;
    for (const CommandNode &n : nodes)
        out.append(n.caption);
    return out;
}

// "Vesk/Puantaj Raporları/Özet" style paths of every node.
void paths(const QList<CommandNode> &nodes, const QString &prefix, QStringList &out)
{
    // Depth first: each parent path is added before its children, whose prefix ends in a slash.
    for (const CommandNode &n : nodes) {
        out.append(prefix + n.caption);
        paths(n.children, prefix + n.caption + QLatin1Char('/'), out);
    }
}

QStringList pathsOf(const QList<CommandNode> &nodes)
{
    QStringList out;
    paths(nodes, {}, out);
    return out;
}

} // namespace

TEST(CommandTable, MenuAndTreeShareOneHierarchy)
{
    // The order of the top-level groups is part of what is checked.
    EXPECT_EQ(captions(CommandTable::menu()),
              (QStringList{QStringLiteral("Terminal Bilgi Aktarımı"), QStringLiteral("Vesk"), QStringLiteral("Araçlar"),
                           QStringLiteral("Pencere"), QStringLiteral("Bilgi"), QStringLiteral("Yardım")}));
    EXPECT_EQ(captions(CommandTable::tree()),
              (QStringList{QStringLiteral("Terminal Bilgi Aktarımı"), QStringLiteral("Vesk")}));

    const QStringList menu = pathsOf(CommandTable::menu());
    const QStringList tree = pathsOf(CommandTable::tree());
    // These two report paths must be in the tree and not in the menu.
    const QString fazlaMesaiOzet = QStringLiteral("Vesk/Puantaj Raporları/Fazla Mesai Özet");
    const QString uyusmazlik = QStringLiteral("Vesk/Puantaj Raporları/Uyuşmazlık Raporu");
    EXPECT_FALSE(menu.contains(fazlaMesaiOzet));
    EXPECT_TRUE(tree.contains(fazlaMesaiOzet));
    EXPECT_FALSE(menu.contains(uyusmazlik));
    EXPECT_TRUE(tree.contains(uyusmazlik));
    // Apart from those, the tree is the menu without its last four groups.
    for (const QString &path : tree) {
        // Every other tree path must also exist in the menu.
        if (path != fazlaMesaiOzet && path != uyusmazlik) {
            EXPECT_TRUE(menu.contains(path)) << path.toStdString();
        }
    }
    for (const QString &path : menu) {
        // Only the "Terminal…" and "Vesk…" paths must appear in the tree; the four other top-level
        // groups are menu-only.
        if (path.startsWith(QStringLiteral("Terminal")) || path.startsWith(QStringLiteral("Vesk"))) {
            EXPECT_TRUE(tree.contains(path)) << path.toStdString();
        }
    }

    // Report 23 exists as a command but is flagged hiddenInTree.
    const CommandNode *hidden = CommandTable::find({CommandId::Report, 23});
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->hiddenInTree);
}

TEST(CommandTable, ReportCommandsNameEveryReportOnce)
{
    QSet<int> numbers;
    // A repeated report number fails at its second occurrence and prints the number.
    for (const CommandNode *n : CommandTable::commands())
        if (n->id == CommandId::Report) {
            EXPECT_FALSE(numbers.contains(n->reportNumber)) << n->reportNumber;
            numbers.insert(n->reportNumber);
        }
    // Checks all 24 numbers 0–23 inclusive; numbers above 23 are not checked here.
    for (int r = 0; r <= 23; ++r)
        EXPECT_TRUE(numbers.contains(r)) << r;
    EXPECT_EQ(CommandTable::find({CommandId::Report, 18})->caption, QStringLiteral("Ayrıntılı Ücret Raporu"));
    EXPECT_EQ(CommandTable::find({CommandId::Report, 2})->caption, QStringLiteral("Günlük Rapor"));
}

TEST(CommandTable, GlobalOperationsCloseChildWindowsFirst)
{
    // closesChildWindows is optional: it names the global operation for Devir and DosyadanAktar
    // and is empty for an ordinary window such as PersonelTanimlari.
    EXPECT_EQ(CommandTable::find({CommandId::Devir})->closesChildWindows, GlobalOperation::CarryOver);
    EXPECT_EQ(CommandTable::find({CommandId::DosyadanAktar})->closesChildWindows, GlobalOperation::FileImport);
    EXPECT_FALSE(CommandTable::find({CommandId::PersonelTanimlari})->closesChildWindows.has_value());
    EXPECT_TRUE(closingQuestion(GlobalOperation::BackupNow).startsWith(QStringLiteral("Yedekleme İşlemine")));
    EXPECT_TRUE(closingQuestion(GlobalOperation::AutomaticBackup).startsWith(QStringLiteral("Yedekleme işlemi yapılacak.")));
}
