#include "store/TableSchemas.h"

namespace TableSchemas {

namespace {
using T = FieldType;

FieldDef f(const char *name, FieldType type, int size = 0)
{
    return FieldDef{QString::fromUtf8(name), type, size};
}
FieldDef s(const char *name, int size)
{
    return f(name, T::String, size);
}
IndexDef ix(const char *name, std::initializer_list<const char *> fields, bool unique = false)
{
    IndexDef d{QString::fromUtf8(name), {}, unique, true};
    for (const char *field : fields)
        d.fields.append(QString::fromUtf8(field));
    return d;
}
QStringList key(std::initializer_list<const char *> fields)
{
    QStringList k;
    for (const char *field : fields)
        k.append(QString::fromUtf8(field));
    return k;
}

TableSchema make(const char *kind, Location location, QList<FieldDef> fields, QList<FieldDef> added,
                 QStringList primaryKey, QList<IndexDef> indexes = {})
{
    return TableSchema{QString::fromUtf8(kind), location, std::move(fields), std::move(added), std::move(primaryKey),
                       std::move(indexes)};
}

QList<FieldDef> punchFields()
{
    return {f("KAYITNO", T::Float), f("GIRIS", T::DateTime), f("CIKIS", T::DateTime), f("MESAI", T::SmallInt),
            f("ONAY", T::SmallInt), f("YON", T::SmallInt), f("DUZ", T::SmallInt), f("TUR", T::SmallInt)};
}
} // namespace

const TableSchema &tatil()
{
    static const TableSchema t = make("Tatil", Location::Data,
                                      {f("ResTatil", T::Date), f("Tip", T::SmallInt), s("Aciklama", 25)}, {},
                                      key({"ResTatil"}));
    return t;
}

const TableSchema &altDepartman()
{
    static const TableSchema t =
        make("AltDepartman", Location::Data, {f("No", T::SmallInt), s("Ad", 30)}, {}, key({"No"}));
    return t;
}

const TableSchema &departman()
{
    static const TableSchema t = make("Departman", Location::Data, {f("No", T::SmallInt), s("Ad", 30)}, {}, key({"No"}));
    return t;
}

const TableSchema &mesai()
{
    static const TableSchema t = make(
        "Mesai", Location::Data,
        {f("No", T::SmallInt), s("Ad", 30), f("BasMesai", T::Time), f("BitMesai", T::Time), f("BasYemek", T::Time),
         f("BitYemek", T::Time), f("Tatil1", T::SmallInt), f("HHT", T::SmallInt), f("NormalFazla", T::SmallInt),
         f("Tatil1Fazla", T::SmallInt), f("HHT_Fazla", T::SmallInt), f("HRT_Fazla", T::SmallInt),
         f("GirTol-", T::SmallInt), f("GirTol+", T::SmallInt), f("CikTol-", T::SmallInt), f("CikTol+", T::SmallInt),
         f("VarGunSec", T::SmallInt), f("Filtered", T::Boolean)},
        {f("1/2CmtsBasMes", T::Time), f("1/2CmtsBitMes", T::Time), f("1/2CmtsBasYmk", T::Time),
         f("1/2CmtsBitYmk", T::Time), f("YarimTatilHak", T::Time), f("FazlaYmkHak", T::Time),
         f("DB_Fazla", T::SmallInt), f("1/2RT_Fazla", T::SmallInt), f("1/2DB_Fazla", T::SmallInt),
         f("FMYmkHak", T::SmallInt), f("1/2CmtsCal", T::SmallInt), f("1/2TatilHak", T::SmallInt),
         f("Prim1Bas", T::Time), f("Prim1Bit", T::Time), f("Prim1Yuzde", T::Float), f("Prim2Bas", T::Time),
         f("Prim2Bit", T::Time), f("PrimYuzde", T::Float), f("FMYmkSure1", T::Time), f("FMYmkKes1", T::Time),
         f("FMYmkSure2", T::Time), f("FMYmkKes2", T::Time), f("FMYmkSure3", T::Time), f("FMYmkKes3", T::Time),
         f("Secenekler", T::Integer)},
        key({"No"}));
    return t;
}

const TableSchema &izin()
{
    static const TableSchema t = make(
        "Izin", Location::Data,
        {f("No", T::SmallInt), s("Ad", 15), s("Kisa", 3), f("SSK", T::SmallInt), f("H.H.T", T::SmallInt),
         f("Tatil1", T::SmallInt), f("[HHT]", T::SmallInt), f("H.R.T", T::SmallInt), f("Tip", T::SmallInt),
         f("ID", T::SmallInt), s("TOMID", 12)},
        {f("Ucret", T::SmallInt), f("Denklestir", T::SmallInt), f("IDD", T::Float), f("CihazKartNo", T::Float),
         s("KISAAD", 20), s("ID2", 8)},
        key({"No"}),
        {ix("KARTID2", {"ID2"}), ix("TOMIDNDX", {"TOMID"}), ix("CKartNoNDX", {"CihazKartNo"}), ix("IdNDX", {"IDD"})});
    return t;
}

const TableSchema &izinler()
{
    static const TableSchema t =
        make("Izinler", Location::Data,
             {f("KAYITNO", T::Float), f("BAS", T::DateTime), f("SON", T::DateTime), f("IZIN", T::SmallInt)},
             {s("NEDEN", 25)}, key({"KAYITNO", "BAS", "SON"}));
    return t;
}

const TableSchema &ayarlar()
{
    static const TableSchema t = make(
        "Ayarlar", Location::Data,
        {f("No", T::SmallInt), s("Ad", 20), f("GirCikTol", T::Integer), f("IcerdeMin", T::DateTime),
         f("IcerdeMax", T::DateTime), f("Shift", T::Integer), f("HHT", T::Integer), f("Giris0", T::Integer),
         f("Giris15", T::Integer), f("Giris30", T::Integer), f("Giris45", T::Integer), f("Cikis15", T::Integer),
         f("Cikis30", T::Integer), f("Cikis45", T::Integer), f("Cikis60", T::Integer), f("SSKGun", T::SmallInt),
         f("ViziteRaporTumu", T::Integer), f("Secenekler", T::Integer)},
        {f("BirGunSaat", T::Time), f("NormalUcret", T::SmallInt), f("Fazla1Ucret", T::Currency),
         f("Fazla2Ucret", T::Currency), f("Fazla3Ucret", T::Currency), f("Fazla4Ucret", T::Currency),
         f("PrimUcr", T::Currency), f("IzinUcret", T::Currency), f("Fz1UcrSec", T::SmallInt),
         f("Fz2UcrSec", T::SmallInt), f("Fz3UcrSec", T::SmallInt), f("Fz4UcrSec", T::SmallInt),
         f("PrmUcrSec", T::SmallInt), f("IznUcrSec", T::SmallInt), f("Fz1UcrOran", T::Float),
         f("Fz2UcrOran", T::Float), f("Fz3UcrOran", T::Float), f("Fz4UcrOran", T::Float), f("PrimUcrOran", T::Float),
         f("IzinUcrOran", T::Float), f("Fazla5Ucret", T::Currency), f("Fz5UcrSec", T::SmallInt),
         f("Fz5UcrOran", T::Float), f("NormYilHak", T::Currency), f("SenYilHak", T::Currency)},
        key({"No"}));
    return t;
}

const TableSchema &takvim()
{
    static const TableSchema t =
        make("Takvim", Location::Data, {f("No", T::Integer), s("Ad", 15), s("Aciklama", 100)}, {}, key({"No"}));
    return t;
}

const TableSchema &takgun()
{
    static const TableSchema t =
        make("Takgun", Location::Data,
             {f("No", T::Integer), f("Gun", T::Date), f("Tip", T::Integer), f("Grup", T::Integer)}, {},
             key({"No", "Gun"}));
    return t;
}

const TableSchema &personel()
{
    static const TableSchema t = [] {
        QList<FieldDef> fields = {
            f("KAYITNO", T::AutoInc), f("NO", T::Float), s("ISIM", 20), s("SOYAD", 20), s("KARTNO", 20),
            f("ALTDEPARTMAN", T::SmallInt), f("DEPARTMAN", T::SmallInt), s("SSKNO", 15), s("FOTO", 80),
            f("CALISMA", T::SmallInt), f("AYAR", T::SmallInt), f("MESAI1", T::SmallInt), f("MESAI2", T::SmallInt),
            f("MESAI3", T::SmallInt), f("MESAI4", T::SmallInt), f("ID", T::Float), s("UYRUK", 15), s("TCNO", 15),
            s("BABA", 15), s("ANA", 15), s("DOGUM", 20), f("DOGTARIH", T::Date), s("MEDENI", 8), s("KAN", 9),
            f("TEL", T::Float), s("ADRES", 80), s("CINSIYET", 5), f("BASLANGIC", T::Date), f("BITIS", T::Date)};
        for (int i = 1; i <= 10; ++i)
            fields.append(FieldDef{QStringLiteral("PARMAKID%1").arg(i), T::Memo, 0});
        for (int i = 1; i <= 10; ++i)
            fields.append(FieldDef{QStringLiteral("P%1VAR").arg(i), T::SmallInt, 0});
        fields.append(f("AKTIF", T::SmallInt));
        fields.append(s("SIFRE", 5));
        return make("Personel", Location::Data, fields,
                    {s("KISAAD", 20), f("Aylik", T::Currency), s("SICILNO", 12), f("Sendika", T::Integer),
                     f("FaceId", T::Memo), f("FaceVar", T::SmallInt), f("KalanKredi", T::SmallInt),
                     f("YetkiTuru", T::SmallInt), s("Gorev", 30), s("ID2", 8)},
                    key({"KAYITNO"}),
                    {ix("KARTID2", {"ID2"}), ix("IND_AD", {"ISIM", "SOYAD"}), ix("IND_NO", {"NO"}, true),
                     ix("IND_KARTNO", {"KARTNO"}), ix("IND_SSK", {"SSKNO"}), ix("KARTID", {"ID"})});
    }();
    return t;
}

const TableSchema &cihaz()
{
    static const TableSchema t = make(
        "cihaz", Location::Root,
        {f("NO", T::Integer), s("ISIM", 20), s("HABERLESME", 10), s("IP", 15), f("PORT", T::SmallInt), s("COM", 5),
         f("BAUDRATE", T::Integer), s("SECILI", 5), s("YON", 5)},
        {f("CNO", T::Integer), s("TUR", 20), s("MODEL", 20), s("YONETIM", 20)}, key({"NO"}));
    return t;
}

const TableSchema &ekucret()
{
    static const TableSchema t = make(
        "Ekucret", Location::Data,
        {f("AUTO", T::AutoInc), f("KAYITNO", T::Integer), f("TARIH", T::Date), f("TUTAR", T::Currency),
         f("TUR", T::SmallInt), s("ACIKLAMA", 30)},
        {}, key({"AUTO"}),
        {ix("IND_TUR", {"TUR"}), ix("IND_TARIH", {"TARIH"}), ix("IND_KYT", {"KAYITNO", "TARIH"})});
    return t;
}

const TableSchema &perSec()
{
    static const TableSchema t =
        make("PerSec", Location::Root,
             {f("OTOSIRA", T::AutoInc), f("KAYITNO", T::Float), f("NO", T::Float), s("ISIM", 20), s("SOYAD", 20)},
             {s("Secilen", 60), s("SICILNO", 12), s("SecilenSaha", 20)}, key({"OTOSIRA", "KAYITNO"}));
    return t;
}

const TableSchema &kayitlar()
{
    static const TableSchema t =
        make("Kayitlar", Location::Data, punchFields(), {f("AKTAR", T::Integer)}, key({"KAYITNO", "GIRIS"}));
    return t;
}

const TableSchema &yeralti()
{
    static const TableSchema t = [] {
        QList<FieldDef> fields = punchFields();
        fields.append(f("AKTAR", T::Integer));
        return make("Yeralti", Location::Data, fields, {}, key({"KAYITNO", "GIRIS"}));
    }();
    return t;
}

const TableSchema &yemek()
{
    static const TableSchema t =
        make("Yemek", Location::Data,
             {f("YEMEKHANE", T::Integer), f("NO", T::Integer), s("AD", 20), f("BASTAR", T::Date),
              f("BITTAR", T::Date), f("BAS", T::Time), f("BIT", T::Time), f("Sec", T::Boolean)},
             {}, key({"YEMEKHANE", "NO"}), {ix("IND_NO", {"NO"})});
    return t;
}

const TableSchema &kredi()
{
    static const TableSchema t =
        make("Kredi", Location::Data,
             {f("KAYITNO", T::Integer), f("Tur", T::SmallInt), f("Yemek", T::Integer), f("Tarih", T::Date),
              f("Limit", T::SmallInt), f("Kredi", T::SmallInt)},
             {}, key({"KAYITNO", "Tur", "Yemek", "Tarih"}));
    return t;
}

const TableSchema &onlineLog()
{
    static const TableSchema t =
        make("ONL", Location::Root,
             {f("KayitNo", T::AutoInc), f("LogZaman", T::DateTime), f("No", T::Float), f("CihazZaman", T::DateTime),
              f("Kapi", T::Integer), f("Durum", T::SmallInt), s("Aciklama", 50), f("ID", T::Integer)},
             {f("Durum1", T::SmallInt)}, key({"KayitNo", "LogZaman"}));
    return t;
}

const TableSchema &cafeteriaPasses()
{
    static const TableSchema t =
        make("YMK", Location::Data,
             {f("KAYITNO", T::Float), f("ZAMAN", T::DateTime), f("YEMEKHANE", T::Integer), f("DURUM", T::Integer),
              f("NEDEN1", T::Integer)},
             {}, key({"KAYITNO", "ZAMAN"}));
    return t;
}

const TableSchema &sonuc()
{
    static const TableSchema t = make(
        "Sonuc", Location::Data,
        {f("KayitNo", T::AutoInc),     f("Sicil", T::Float),        s("AdSoyad", 35),
         f("Giris", T::DateTime),      f("Cikis", T::DateTime),     f("BasTarih", T::DateTime),
         f("Cal", T::Integer),         f("Normal", T::Integer),     f("Yemek", T::Integer),
         f("Eksik", T::Integer),       f("Gun", T::SmallInt),       f("GunTip", T::SmallInt),
         f("Bos", T::Integer),         f("Fazla1", T::Integer),     f("Fazla2", T::Integer),
         f("Fazla3", T::Integer),      f("Fazla4", T::Integer),     f("Grup", T::Integer),
         f("Girdi", T::SmallInt),      f("GunTip2", T::SmallInt),   f("HHTSaat", T::Integer),
         f("HHTGun", T::Integer),      f("HRTSaat", T::Integer),    f("HRTGun", T::Integer),
         f("Tatil1Gun", T::Integer),   f("GirisIzin", T::Integer),  f("GirisIzinTip", T::Integer),
         f("CikisIzin", T::Integer),   f("CikisIzinTip", T::Integer), f("SSK", T::Integer),
         f("IzinGun", T::Integer),     f("DevGun", T::Integer),     f("Prim", T::Integer),
         f("ErGit", T::Integer),       f("GecKal", T::Integer),     f("Denklestir", T::Integer),
         f("DenkIzinSaat", T::Integer), f("NormalUcr", T::Currency), f("Fazla1Ucr", T::Currency),
         f("Fazla2Ucr", T::Currency),  f("Fazla3Ucr", T::Currency), f("Fazla4Ucr", T::Currency),
         f("IzinUcr", T::Currency),    f("PrimUcr", T::Currency),   f("Kazanc", T::Currency),
         f("KazancNo", T::Integer),    f("Kesinti", T::Integer),    f("KesintiNo", T::Integer),
         s("SICILNO", 12),             f("Fazla5", T::Integer),     f("Fazla5Ucr", T::Currency),
         f("GIRDUZ", T::SmallInt),     f("CIKDUZ", T::SmallInt),    f("YARIMSSK", T::SmallInt),
         f("GUNTIP3", T::SmallInt)},
        {}, key({"KayitNo", "Sicil"}), {ix("SicNDX", {"Sicil"})});
    return t;
}

const TableSchema &topSonuc()
{
    static const TableSchema t = make(
        "TopSonuc", Location::Data,
        {f("KayitNo", T::AutoInc),        f("Sicil", T::Float),          s("AdSoyad", 35),
         f("Norsa", T::Integer),          f("Bos", T::Integer),          f("Fz1", T::Integer),
         f("Fz2", T::Integer),            f("Fz3", T::Integer),          f("Fz4", T::Integer),
         f("Eksa", T::Integer),           f("Calsa", T::Integer),        f("Ymksa", T::Integer),
         f("NorGun", T::Integer),         f("HHTGun", T::Integer),       f("HHTSaat", T::Integer),
         f("HRTGun", T::Integer),         f("HRTSaat", T::Integer),      f("DevGun", T::Integer),
         f("Tatil1Gun", T::Integer),      f("SSK", T::Integer),          f("IzGunUcretli", T::Integer),
         f("IzGunUcretsiz", T::Integer),  f("IzGunYillik", T::Integer),  f("IzGunVizite", T::Integer),
         f("IzGunRapor", T::Integer),     f("IzSaatUcretli", T::Integer), f("IzSaatUcretsiz", T::Integer),
         f("IzSaatYillik", T::Integer),   f("IzSaatVizite", T::Integer), f("IzSaatRapor", T::Integer),
         f("GirisIzin", T::Integer),      f("CikisIzin", T::Integer),    f("IzinGun", T::Integer),
         f("Prim", T::Integer),           f("ErGit", T::Integer),        f("GecKal", T::Integer),
         f("Denklestir", T::Integer),     f("DenkIzinSaat", T::Integer), f("NormalUcr", T::Currency),
         f("Fazla1Ucr", T::Currency),     f("Fazla2Ucr", T::Currency),   f("Fazla3Ucr", T::Currency),
         f("Fazla4Ucr", T::Currency),     f("PrimUcr", T::Currency),     f("IzinUcr", T::Currency),
         f("OdenecekUcr", T::Currency),   f("Kazanc", T::Currency),      f("Kesinti", T::Currency),
         s("SICILNO", 12),                f("Fz5", T::Integer),          f("Fazla5Ucr", T::Currency),
         f("YARIMSSK", T::Integer)},
        {}, key({"KayitNo"}), {ix("SicNDX", {"Sicil"})});
    return t;
}

} // namespace TableSchemas
