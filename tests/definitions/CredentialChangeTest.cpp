#include "definitions/CredentialChange.h"
#include "settings/PasswordHash.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using CredentialChange::Kind;

TEST(CredentialChange, ChecksTheCurrentValueAndTheRepetition)
{
    TempHome home(TempHome::Tables::None);
    ProgramSettings &s = home.settings();
    s.girisK = QStringLiteral("admin");
    s.girisS = PasswordHash::hash(QStringLiteral("gizli"));

    auto outcome = CredentialChange::change(s, Kind::UserName, QStringLiteral("Admin"), QStringLiteral("a"),
                                            QStringLiteral("a"));
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, QStringLiteral("Mevcut Kullanıcı Adınızı hatalı girdiniz."));
    EXPECT_EQ(outcome.focus, CredentialChange::Focus::Current);
    outcome = CredentialChange::change(s, Kind::UserName, QStringLiteral("admin"), QStringLiteral("a"),
                                       QStringLiteral("b"));
    EXPECT_EQ(outcome.message, QStringLiteral("Yeni Kullanıcı Adı ile tekrarı aynı değil."));
    EXPECT_EQ(outcome.focus, CredentialChange::Focus::Repeat);
    outcome = CredentialChange::change(s, Kind::Login, QStringLiteral("yanlış"), QStringLiteral("x"),
                                       QStringLiteral("x"));
    EXPECT_EQ(outcome.message, QStringLiteral("Mevcut Giriş Şifrenizi hatalı girdiniz."));

    outcome = CredentialChange::change(s, Kind::Login, QStringLiteral("gizli"), QStringLiteral("yeni1"),
                                       QStringLiteral("yeni1"));
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.message, QStringLiteral("Giriş Şifreniz başarıyla değiştirildi."));
    EXPECT_TRUE(PasswordHash::isHashed(s.girisS));
    EXPECT_TRUE(PasswordHash::matches(s.girisS, QStringLiteral("yeni1")));
    EXPECT_EQ(s.girisK, QStringLiteral("admin"));
}

TEST(CredentialChange, AFailedSaveKeepsTheOldValueAndSaysSo)
{
    TempHome home(TempHome::Tables::None);
    ProgramSettings &s = home.settings();
    s.kayitDuzelt = PasswordHash::hash(QStringLiteral("eski"));
    const QString before = s.kayitDuzelt;
    // A folder where the settings file should be: the file cannot be written.
    const QString file = s.folder.mainSettingsFile();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));

    const auto outcome = CredentialChange::change(s, Kind::RecordCorrection, QStringLiteral("eski"),
                                                  QStringLiteral("yeni"), QStringLiteral("yeni"));
    EXPECT_FALSE(outcome.changed);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_NE(outcome.message, QStringLiteral("Kayıt Düzeltme Şifreniz başarıyla değiştirildi."));
    EXPECT_EQ(s.kayitDuzelt, before);
}
