/*
 * Holds the parts of panel drawing that need no panel type: stepping a yyyymmdd number back one
 * day, building the issue text and wrapping bet text through CTools. The templates in the header
 * call them with plain values.
 */
#include "panels/PanelDrawing.h"

#include "client/tools/CTools.h"

namespace panels
{
    namespace
    {
        int DaysInMonth(int year, int month)
        {
            static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return month == 2 && leap ? 29 : days[month - 1];
        }
    }

    int DayBefore(int yyyymmdd)
    {
        int year = yyyymmdd / 10000;
        int month = yyyymmdd / 100 % 100;
        int day = yyyymmdd % 100;
        // The month is tested before DaysInMonth runs, because its table lookup needs a month from
        // 1 to 12.
        if (yyyymmdd <= 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
            return yyyymmdd - 1;
        if (--day == 0)
        {
            if (--month == 0)
            {
                month = 12;
                --year;
            }
            // Must follow the month and year change: 20240301 arrives here with month 2 and ends
            // as 20240229.
            day = DaysInMonth(year, month);
        }
        return year * 10000 + month * 100 + day;
    }

    CString DateIssueText(const char* prefix, const char* suffix, int date, int seq, int seqDigits)
    {
        CString text;
        if (date == 0)
            return text;
        const char* fill = "";
        if (seqDigits == 3)
            fill = seq < 10 ? "00" : (seq < 100 ? "0" : "");
        else
            fill = seq < 10 ? "0" : "";
        text.Format("%s%d%s%d%s", prefix, date, fill, seq, suffix);
        return text;
    }

    std::string WrapBetText(const CString& text, int maxWidth, int charWidth)
    {
        CTools tools;
        return tools.WrapText(text.GetString(), maxWidth, charWidth).str();
    }
}
