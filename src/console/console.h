#ifndef ORV_CONSOLE_CONSOLE_H
#define ORV_CONSOLE_CONSOLE_H

#include "base/single.h"
#include "base/text.h"
#include "platform/platform.h"

ORV_BEGIN

#define CONSOLE_COLUMNS 80
#define CONSOLE_WINDOW_BOTTOM 24
#define CONSOLE_KEY_LINE_ROW 25

/* How a print item ends: a semicolon keeps the cursor after it, a comma moves to the next
   print zone (14 columns wide), a newline advances to column 1 of the next row. */
typedef enum PrintEnd { PRINT_SEMICOLON, PRINT_COMMA, PRINT_NEWLINE } PrintEnd;

/* The text console the report writes on: an 80 x 25 colour text screen with a cursor. It
   owns the print rules (fit rule, zones, line advance, scrolling of rows 1 to 24, colour
   rules, argument ranges); the platform's display owns the cells. The fields are the
   console's own: the report reads them through console_row, console_column and
   console_attribute. */
typedef struct Console {
  VideoState start; /* the display state found at start, which console_close gives back */
  Adapter adapter;
  int row;
  int column;
  int foreground;
  int background;
  int border;
  orv_u8 attribute;
  orv_bool key_line_on;
} Console;

/* Notes the display state found at start; the cursor at 1, 1 in 7 on 0, the key line off. */
void console_open(Console* console);

/* Set-up steps, in the order the report calls them. */
void console_set_text_mode(Console* console);
void console_set_width(Console* console, int columns);
void console_set_key_line(Console* console, orv_bool on);
void console_clear(Console* console);

/* COLOR with one, two and three arguments: what is left out stays as it was. */
void console_set_foreground(Console* console, int foreground);
void console_set_colors(Console* console, int foreground, int background);
void console_set_colors_and_border(Console* console, int foreground, int background, int border);

void console_locate(Console* console, int row, int column);
void console_locate_row(Console* console, int row);
void console_locate_column(Console* console, int column);

void console_print_text(Console* console, const Text* text, PrintEnd end);
/* The same for a zero-ended string. */
void console_print_chars(Console* console, const char* chars, PrintEnd end);
/* A number in its plain form and one space. */
void console_print_integer(Console* console, int value, PrintEnd end);
void console_print_single(Console* console, Single value, PrintEnd end);
/* A number through a template, written without the fit rule. */
void console_print_using_integer(Console* console, const Text* template_text, int value,
                                 PrintEnd end);
void console_print_using_single(Console* console, const Text* template_text, Single value,
                                PrintEnd end);

/* Gives back the display state found at start. */
void console_close(Console* console);

int console_row(const Console* console);
/* 81 while a full row waits for the next character. */
int console_column(const Console* console);
unsigned console_attribute(const Console* console);

ORV_END

#endif
