#include "timesheet/Grup.h"

#include "timesheet/TimeSpans.h"

#include <algorithm>

int Grup::plannedMinutes(int start, int end, int mealStart, int mealEnd, int *mealInside)
{
    int span = end - start;
    if (end < start)
        span += 86400;
    const int minutes = std::max(0, span / 60);
    const int meal = std::max(0, TimeSpans::timeOfDayOverlap(TimeSpans::minutesOfDay(start), TimeSpans::minutesOfDay(end),
                                                             TimeSpans::minutesOfDay(mealStart),
                                                             TimeSpans::minutesOfDay(mealEnd)));
    if (mealInside)
        *mealInside = meal;
    return std::max(0, minutes - meal);
}

void Grup::derive()
{
    Plan = plannedMinutes(BasMesai, BitMesai, BasYemek, BitYemek, &MesaiYemek);
    CmtsPlan = plannedMinutes(CmtsBasMes, CmtsBitMes, CmtsBasYmk, CmtsBitYmk, &CmtsMesaiYemek);
    if (Prim1Bas > Prim1Bit)
        Prim1Bit += 86400;
    if (Prim2Bas > Prim2Bit)
        Prim2Bit += 86400;
}
