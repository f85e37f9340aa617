/*
 * Prints two centred lines from row 2 down, then leaves the foreground light grey for later
 * printing.
 */
#include "report/header.h"

#include "console/rounding.h"
#include "report/frame.h"

ORV_BEGIN

#define YELLOW 14
#define LIGHT_GREY 7

void show_header(Console* console) {
  Text centred;
  Single column;
  console_set_foreground(console, YELLOW);
  centred = text_of(TITLE_TEXT);
  column = center_column(&centred);
  console_locate(console, 2, round_to_integer(column));
  console_print_text(console, &centred, PRINT_NEWLINE);
  centred = text_of(CREDIT_TEXT);
  column = center_column(&centred);
  /* Sets no row: the title's newline has already moved the cursor to row 3. */
  console_locate_column(console, round_to_integer(column));
  console_print_text(console, &centred, PRINT_NEWLINE);
  console_set_foreground(console, LIGHT_GREY);
}

ORV_END
