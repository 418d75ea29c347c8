#include "period/CarryOver.h"

#include "backup/BackupJob.h"
#include "common/Clock.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "period/CarryOverTrim.h"
#include "period/SafetyCopy.h"
#include "store/Database.h"
#include "store/TableCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {
const QString kPersons = QStringLiteral("Personel");
const QString kShifts = QStringLiteral("Mesai");
const QString kLeaves = QStringLiteral("Izinler");
const QString kMovements = QStringLiteral("Kayitlar");

struct TableStep
{
    QString current;
    QString suffix;
    CarryOverPlan::Action CarryOverPlan::*action;
};

const TableStep kTableSteps[] = {
    {kPersons, QStringLiteral("Per"), &CarryOverPlan::persons},
    {kShifts, QStringLiteral("Mes"), &CarryOverPlan::shifts},
    {kLeaves, QStringLiteral("Iz"), &CarryOverPlan::leaves},
};

QString caption(const QString &table)
{
    return table + QStringLiteral(".db");
}

// Yes / No / Cancel of one existing archive; no value for Cancel.
std::optional<CarryOverPlan::Action> ask(Prompter &prompter, const QString &caption, const QString &text,
                                         CarryOverPlan::Action onYes)
{
    switch (prompter.question(caption, text, Prompter::Yes | Prompter::No | Prompter::Cancel, Prompter::Cancel,
                              Prompter::Icon::Warning)) {
    case Prompter::Yes:
        return onYes;
    case Prompter::No:
        return CarryOverPlan::Action::Replace;
    default:
        return std::nullopt;
    }
}

QString commonColumns(Database &db, const QString &from, const QString &to)
{
    const QStringList target = db.fieldNames(Location::Data, to);
    QStringList columns;
    for (const QString &name : db.fieldNames(Location::Data, from))
        if (target.contains(name, Qt::CaseInsensitive))
            columns.append(quoteIdentifier(name));
    return columns.join(QStringLiteral(", "));
}

void createCopy(Database &db, const QString &current, const QString &archive)
{
    const TableSchema *schema = TableCatalogue::schemaForName(archive);
    if (!schema)
        throw VeskError(QStringLiteral("Arşiv tablosunun yapısı bilinmiyor: %1").arg(archive));
    db.createTable(Location::Data, archive, *schema);
    db.copyRows(Location::Data, current, Location::Data, archive);
}

// Movements of the current table that the archive does not hold yet (a
// late import after an earlier carry-over of the month).
void appendMissingMovements(Database &db, const QString &archive)
{
    const QString columns = commonColumns(db, kMovements, archive);
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 c WHERE NOT EXISTS (SELECT 1 FROM %1 a "
                           "WHERE a.\"KAYITNO\" = c.\"KAYITNO\" AND a.\"GIRIS\" = c.\"GIRIS\")")
                .arg(Database::qualified(Location::Data, archive), columns,
                     Database::qualified(Location::Data, kMovements)));
}

void applyTableAction(Database &db, CarryOverPlan::Action action, const QString &current, const QString &archive)
{
    switch (action) {
    case CarryOverPlan::Action::Create:
        createCopy(db, current, archive);
        break;
    case CarryOverPlan::Action::Replace:
        db.deleteTable(Location::Data, archive);
        createCopy(db, current, archive);
        break;
    case CarryOverPlan::Action::Merge: {
        const TableSchema *schema = TableCatalogue::schemaForName(archive);
        db.mergeRows(Location::Data, current, Location::Data, archive,
                     schema ? schema->primaryKey : QStringList());
        break;
    }
    case CarryOverPlan::Action::Keep:
        appendMissingMovements(db, archive);
        break;
    }
}

void replaceFile(const QString &from, const QString &to)
{
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw VeskError(QStringLiteral("Ayar dosyası yazılamadı: %1").arg(to));
}
} // namespace

CarryOver::CarryOver(const ProgramSettings &settings, const QDate &month, const Clock &clock)
    : m_settings(settings)
    , m_dates(CarryOverDates::forMonth(month))
    , m_started(clock.now())
{
}

QString CarryOver::archiveName(const QString &suffix) const
{
    return PeriodTableNames::archiveName(m_dates.month, suffix);
}

QString CarryOver::settingsArchive() const
{
    return m_settings.folder.cfgDir() + QStringLiteral("VelmoraVESK_")
        + m_dates.month.toString(QStringLiteral("yyMM")) + QStringLiteral(".INI");
}

QString CarryOver::currentSettingsFile() const
{
    return m_settings.folder.cfgDir() + QStringLiteral("VelmoraVESK.ini");
}

QString CarryOver::backupFailedText(const QString &reason)
{
    return QStringLiteral("Yedekleme işlemi yapılamadı!!") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
}

QString CarryOver::tableQuestion()
{
    return QStringLiteral("Bu dosyanın devri zaten yapılmış, var olan dosyayı korumak istermisiniz?\n"
                          "Evet,  Dosya devredilir, var olan devir dosyası güncellenir,\n"
                          "Hayır,  Dosya devredilir, var olan devir dosyası silinir, yenisi oluşturulur,\n"
                          "İptal,  Devir işleminden tamamen vazgeçilir.");
}

QString CarryOver::fileQuestion()
{
    return QStringLiteral("Bu dosyanın devri zaten yapılmış, var olan dosyayı korumak istermisiniz?\n"
                          "Evet,  Dosya devredilmez, var olan dosya kullanılır,\n"
                          "Hayır,  Dosya devredilir, var olan dosya silinir, yenisi oluşturulur,\n"
                          "İptal,  Devir işleminden tamamen vazgeçilir.");
}

QString CarryOver::completedSuffix()
{
    return QStringLiteral("  devredildi..");
}

QString CarryOver::notCompletedSuffix()
{
    return QStringLiteral("  tam olarak devredilmedi");
}

QString CarryOver::safetyCopyText()
{
    return QStringLiteral("Güvenlik kopyaları alınıyor...");
}

QString CarryOver::archiveText()
{
    return QStringLiteral("Arşiv tabloları yazılıyor...");
}

BackupOutcome CarryOver::backUp(Progress &progress) const
{
    BackupJob job = BackupJob::forSettings(m_settings, m_started);
    return job.run(progress);
}

std::optional<CarryOverPlan> CarryOver::decide(Prompter &prompter) const
{
    Database db(m_settings.dataFile(), m_settings.rootFile());
    CarryOverPlan plan;
    for (const TableStep &step : kTableSteps) {
        if (!db.tableExists(Location::Data, archiveName(step.suffix)))
            continue;
        const auto action = ask(prompter, caption(step.current), tableQuestion(), CarryOverPlan::Action::Merge);
        if (!action)
            return std::nullopt;
        plan.*step.action = *action;
    }
    if (QFile::exists(settingsArchive())) {
        const auto action =
            ask(prompter, QStringLiteral("VelmoraVESK.ini"), fileQuestion(), CarryOverPlan::Action::Keep);
        if (!action)
            return std::nullopt;
        plan.settingsFile = *action;
    }
    if (db.tableExists(Location::Data, archiveName(QStringLiteral("Kay")))) {
        const auto action = ask(prompter, caption(kMovements), fileQuestion(), CarryOverPlan::Action::Keep);
        if (!action)
            return std::nullopt;
        plan.movements = *action;
    }
    return plan;
}

void CarryOver::writeSettingsArchive(const QString &tempPath) const
{
    QByteArray bytes;
    QFile source(currentSettingsFile());
    if (source.exists()) {
        if (!source.open(QIODevice::ReadOnly))
            throw VeskError(QStringLiteral("Ayar dosyası okunamadı: %1").arg(currentSettingsFile()));
        bytes = source.readAll();
    }
    QSaveFile target(tempPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        throw VeskError(QStringLiteral("Ayar dosyası yazılamadı: %1").arg(tempPath));
}

void CarryOver::restoreSettingsArchive(const std::optional<QByteArray> &old) const
{
    if (!old) {
        QFile::remove(settingsArchive());
        return;
    }
    QSaveFile file(settingsArchive());
    if (file.open(QIODevice::WriteOnly) && file.write(*old) == old->size())
        file.commit();
}

void CarryOver::copyTables(Database &db, const CarryOverPlan &plan) const
{
    for (const TableStep &step : kTableSteps)
        applyTableAction(db, plan.*step.action, step.current, archiveName(step.suffix));
    applyTableAction(db, plan.movements, kMovements, archiveName(QStringLiteral("Kay")));
}

void CarryOver::execute(const CarryOverPlan &plan, Progress &progress) const
{
    Database db(m_settings.dataFile(), m_settings.rootFile());

    // Whatever is about to be replaced is saved first: the old archive may
    // be the only copy of rows that were trimmed from the current tables.
    progress.setText(safetyCopyText());
    SafetyCopy safety(m_settings.folder.ydkDir(), m_started);
    for (const TableStep &step : kTableSteps)
        if (plan.*step.action == CarryOverPlan::Action::Replace)
            safety.saveTable(db, archiveName(step.suffix));
    if (plan.movements == CarryOverPlan::Action::Replace)
        safety.saveTable(db, archiveName(QStringLiteral("Kay")));
    if (plan.settingsFile == CarryOverPlan::Action::Replace)
        safety.saveFile(settingsArchive(), QFileInfo(settingsArchive()).fileName());
    progress.setPercent(10);

    const bool writeSettings = plan.settingsFile != CarryOverPlan::Action::Keep;
    const QString settingsTemp = settingsArchive() + QStringLiteral(".tmp");
    // What the settings archive held, to put back should the commit fail
    // after the rename.
    std::optional<QByteArray> oldSettings;
    if (QFile old(settingsArchive()); writeSettings && old.open(QIODevice::ReadOnly))
        oldSettings = old.readAll();
    bool renamed = false;
    progress.setText(archiveText());
    try {
        if (writeSettings)
            writeSettingsArchive(settingsTemp);
        Transaction transaction(db);
        copyTables(db, plan);
        progress.setPercent(40);

        const QString archivedMovements = archiveName(QStringLiteral("Kay"));
        CarryOverTrim::dropPairsBefore(db, archivedMovements, kPersons, m_dates.archiveFrom);
        CarryOverTrim::dropPairsAfter(db, archivedMovements, kPersons, m_dates.archiveTo);
        progress.setPercent(60);
        CarryOverTrim::dropPairsBefore(db, kMovements, kPersons, m_dates.currentFrom);
        CarryOverTrim::dropOrphans(db, kMovements, kPersons);
        progress.setPercent(80);
        CarryOverTrim::dropLeavesEndingBefore(db, kLeaves, m_dates.currentFrom);
        CarryOverTrim::dropLeavesOutside(db, archiveName(QStringLiteral("Iz")), m_dates.leaveFrom,
                                         m_dates.archiveTo);
        if (writeSettings) {
            replaceFile(settingsTemp, settingsArchive());
            renamed = true;
        }
        transaction.commit();
    } catch (...) {
        QFile::remove(settingsTemp);
        if (renamed)
            restoreSettingsArchive(oldSettings);
        throw;
    }
    progress.setPercent(100);
}

CarryOver::Outcome CarryOver::run(Prompter &prompter, Progress &progress) const
{
    const BackupOutcome backup = backUp(progress);
    if (backup.result == BackupResult::Failure) {
        prompter.warning(TurkishLocale::applicationTitle(), backupFailedText(backup.message));
        return {Result::BackupFailed, backup.message};
    }
    const std::optional<CarryOverPlan> plan = decide(prompter);
    if (!plan)
        return {Result::Cancelled, {}};
    try {
        execute(*plan, progress);
    } catch (const std::exception &e) {
        const auto *vesk = dynamic_cast<const VeskError *>(&e);
        const QString message = vesk ? vesk->message() : QString::fromUtf8(e.what());
        prompter.error(TurkishLocale::applicationTitle(), message);
        return {Result::Failed, message};
    }
    return {Result::Completed, {}};
}
