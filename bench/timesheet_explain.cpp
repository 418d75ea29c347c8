// Times explaining one person-month on a home built by `vesk-cli demo` and
// computed once: read the person, recompute the month with the recorder,
// read the stored rows back and compare. Prints the mean and the slowest.
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "timesheet/TimesheetExplainer.h"
#include "timesheet/TimesheetRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "kullanım: bench_timesheet_explain HOME FROM TO KİŞİ (yyyy-mm-dd)\n");
        return 2;
    }
    ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(args.at(1)));
    TimesheetRequest request;
    request.from = QDate::fromString(args.at(2), Qt::ISODate);
    request.to = QDate::fromString(args.at(3), Qt::ISODate);
    const int persons = args.at(4).toInt();
    TimesheetRun(settings).run(request);
    TimesheetRun::recordInSettings(settings, request);

    std::vector<std::int64_t> keys;
    {
        Database db(settings.dataFile(), settings.rootFile());
        QSqlQuery q = db.exec(QStringLiteral("SELECT KAYITNO FROM \"Personel\" ORDER BY NO LIMIT ?"), {persons});
        while (q.next())
            keys.push_back(q.value(0).toLongLong());
    }
    const TimesheetExplainer explainer(settings);
    double total = 0;
    double slowest = 0;
    std::size_t steps = 0;
    int stale = 0;
    for (const std::int64_t key : keys) {
        QElapsedTimer timer;
        timer.start();
        const TimesheetExplainer::Result r = explainer.explainPerson(key, request.from, request.to);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        slowest = std::max(slowest, ms);
        for (const DayExplanation &d : r.days) {
            steps += d.steps.size();
            stale += d.isStale() ? 1 : 0;
        }
    }
    const double mean = keys.empty() ? 0 : total / double(keys.size());
    std::printf("  %6zu kişi-ay açıklandı  ortalama %7.2f ms  en yavaş %7.2f ms  %zu adım  değişmiş gün %d\n",
                keys.size(), mean, slowest, steps, stale);
    return stale == 0 ? 0 : 1;
}
