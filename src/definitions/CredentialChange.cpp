#include "definitions/CredentialChange.h"

#include "common/VeskError.h"
#include "settings/PasswordHash.h"
#include "settings/ProgramSettings.h"

namespace CredentialChange {

namespace {
QString &held(ProgramSettings &settings, Kind kind)
{
    switch (kind) {
    case Kind::RecordCorrection:
        return settings.kayitDuzelt;
    case Kind::Login:
        return settings.girisS;
    case Kind::UserName:
        break;
    }
    return settings.girisK;
}
} // namespace

Outcome change(ProgramSettings &settings, Kind kind, const QString &current, const QString &newValue,
               const QString &repeat)
{
    const bool password = kind != Kind::UserName;
    const QString &stored = held(settings, kind);
    const bool currentOk = password ? PasswordHash::matches(stored, current) : stored == current;
    if (!currentOk) {
        switch (kind) {
        case Kind::RecordCorrection:
            return {false, QStringLiteral("Mevcut Kayıt Düzeltme Şifrenizi hatalı girdiniz."), Focus::Current};
        case Kind::Login:
            return {false, QStringLiteral("Mevcut Giriş Şifrenizi hatalı girdiniz."), Focus::Current};
        case Kind::UserName:
            return {false, QStringLiteral("Mevcut Kullanıcı Adınızı hatalı girdiniz."), Focus::Current};
        }
    }
    if (newValue != repeat)
        return {false,
                password ? QStringLiteral("Yeni Şifreniz ile tekrarı aynı değil.")
                         : QStringLiteral("Yeni Kullanıcı Adı ile tekrarı aynı değil."),
                Focus::Repeat};

    ProgramSettings updated = settings;
    held(updated, kind) = password && !newValue.isEmpty() ? PasswordHash::hash(newValue) : newValue;
    try {
        SaveSettings(updated);
    } catch (const VeskError &e) {
        return {false, e.message(), Focus::None};
    }
    held(settings, kind) = held(updated, kind);
    switch (kind) {
    case Kind::RecordCorrection:
        return {true, QStringLiteral("Kayıt Düzeltme Şifreniz başarıyla değiştirildi."), Focus::None};
    case Kind::Login:
        return {true, QStringLiteral("Giriş Şifreniz başarıyla değiştirildi."), Focus::None};
    case Kind::UserName:
        break;
    }
    return {true, QStringLiteral("Kullanıcı Adınız başarıyla değiştirildi."), Focus::None};
}

} // namespace CredentialChange
