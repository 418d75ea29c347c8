#include "common/MomentText.h"

namespace {
// Days from 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return std::int64_t(era) * 146097 + std::int64_t(doe) - 719468;
}

void civilFromDays(std::int64_t z, int &y, int &m, int &d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe) + int(era) * 400 + (m <= 2 ? 1 : 0);
}

// Days between 1970-01-01 and the moment's epoch 1899-12-30.
constexpr std::int64_t EpochOffset = 25569;

bool digits(const char *s, int n, int &value)
{
    value = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

void put(char *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}
} // namespace

namespace MomentText {

Moment parse(const char *s, int n)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (!s || n < 10 || s[4] != '-' || s[7] != '-' || !digits(s, 4, y) || !digits(s + 5, 2, mo)
        || !digits(s + 8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
        return {};
    if (n >= 16) {
        if (s[10] != ' ' || s[13] != ':' || !digits(s + 11, 2, h) || !digits(s + 14, 2, mi) || h > 23 || mi > 59)
            return {};
        if (n >= 19 && (s[16] != ':' || !digits(s + 17, 2, se) || se > 59))
            return {};
    }
    return Moment::fromDayAndSeconds(daysFromCivil(y, mo, d) + EpochOffset, h * 3600 + mi * 60 + se);
}

int formatDateTime(Moment m, char *out)
{
    if (m.isEmpty())
        return 0;
    int y = 0, mo = 0, d = 0;
    civilFromDays(m.dayNumber() - EpochOffset, y, mo, d);
    put(out, y, 4);
    out[4] = '-';
    put(out + 5, mo, 2);
    out[7] = '-';
    put(out + 8, d, 2);
    out[10] = ' ';
    put(out + 11, m.hour(), 2);
    out[13] = ':';
    put(out + 14, m.minute(), 2);
    out[16] = ':';
    put(out + 17, m.second(), 2);
    return 19;
}

} // namespace MomentText
