#ifndef ORV_REPORT_DATE_LINE_H
#define ORV_REPORT_DATE_LINE_H

#include "base/text.h"
#include "console/console.h"

/* Room for the longest month name, "September", and its end. */
#define MONTH_NAME_SIZE 10

ORV_BEGIN

/* Month 1 is entry 0. */
extern const char MONTH_NAMES[12][MONTH_NAME_SIZE];

/* Today's date from the platform's clock as MM-DD-YYYY. */
Text current_date_text(void);

/* The weekday of a date text MM-DD-YYYY, as the date line probes it: 1 Sunday .. 7
   Saturday, 0 when the platform's calendar rejects the date. */
int date_text_weekday(const Text* date_text);

/* The name of a weekday number, as the date line stores the names; empty for 0. */
const Text* weekday_name(int weekday);

/* The sentence "Today is <weekday>, <month> <day>, <year>." for a date text of the form
   MM-DD-YYYY, from column 40 of the cursor's row, ending with a line advance. A month
   outside 1 to 12 is the fatal error CASE ELSE expected, before anything is written. */
void write_date_line(Console* console, const Text* date_text);

/* The date line of the report, for today's date. */
void show_date_line(Console* console);

ORV_END

#endif
