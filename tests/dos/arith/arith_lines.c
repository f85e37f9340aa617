/*
 * Turns tables of singles, integers and longs, then a seeded random sequence, into lines of text
 * and hands each finished line to the caller's sink. arith_print_lines sets the order of the
 * cases; the print_ functions work out the answers for one case, and the put_ helpers append them
 * to a Text. Singles go out as bit patterns, so a zero's sign or a NaN's payload counts as a
 * difference. The order of the loops and draws is part of the output, as lines are compared by
 * position.
 */
#include "arith_lines.h"

#include "arith_cases.h"
#include "base/single.h"
#include "base/text_digits.h"
#include "console/number_forms.h"
#include "console/rounding.h"

#define COUNT_OF(array) (int)(sizeof(array) / sizeof((array)[0]))

ORV_BEGIN

static void put_hex(Text* line, orv_u32 value) {
  text_append_char(line, ' ');
  /* unsigned may hold just 16 bits, so the value goes out in two halves: 0x3F800000 gives 3F80,
     then 0000. */
  append_hex(line, (unsigned)(value >> 16), 4);
  append_hex(line, (unsigned)(value & 0xFFFFUL), 4);
}

static void put_word(Text* line, const char* word) {
  Text text = text_of(word);
  text_append(line, &text);
}

static void put_flag(Text* line, const char* name, orv_bool flag) {
  put_word(line, name);
  text_append_char(line, flag ? '1' : '0');
}

static void put_result(Text* line, const char* name, Single value) {
  put_word(line, name);
  put_hex(line, single_bits(value));
}

/* "P a b + sum - difference * product / quotient =equal <less >greater" */
static void print_pair(ArithLineSink sink, orv_u32 a, orv_u32 b) {
  Single x = single_of_bits(a);
  Single y = single_of_bits(b);
  Text line = text_of("P");
  put_hex(&line, a);
  put_hex(&line, b);
  put_result(&line, " +", single_add(x, y));
  put_result(&line, " -", single_subtract(x, y));
  put_result(&line, " *", single_multiply(x, y));
  put_result(&line, " /", single_divide(x, y));
  put_flag(&line, " =", single_equal(x, y));
  put_flag(&line, " <", single_less(x, y));
  /* Greater is less with the operands swapped. The three flags are asked for separately, so an
     unordered pair, one with a NaN, can show as 0 0 0. */
  put_flag(&line, " >", single_less(y, x));
  sink(&line);
}

/* "U value template|text": the value through the template. */
static void print_using(ArithLineSink sink, orv_u32 bits, const char* template_chars) {
  Text template_text = text_of(template_chars);
  Text form = format_using_single(&template_text, single_of_bits(bits));
  Text line = text_of("U");
  put_hex(&line, bits);
  text_append_char(&line, ' ');
  text_append(&line, &template_text);
  text_append_char(&line, '|');
  text_append(&line, &form);
  sink(&line);
}

/* The value's long ("T value long", dashes when it does not fit), its integer where the
   console would take one ("R value integer"), its ANDs ("A value mask result"), its plain
   form ("F value [text]"), and its forms through the templates from first to last. */
static void print_value(ArithLineSink sink, orv_u32 bits, int first, int last) {
  Single value = single_of_bits(bits);
  LongValue nearest = single_to_long(value);
  Text form = format_single(value);
  Text line = text_of("T");
  int i;
  put_hex(&line, bits);
  if (nearest.fits) {
    put_hex(&line, (orv_u32)nearest.value);
  } else {
    put_word(&line, " --------");
  }
  sink(&line);
  /* The long must lie in a 16-bit int's range before round_to_integer is called: 9999999 has a T
     line but no R line. */
  if (nearest.fits && nearest.value >= -32768L && nearest.value <= 32767L) {
    line = text_of("R");
    put_hex(&line, bits);
    text_append_char(&line, ' ');
    append_hex(&line, (unsigned)round_to_integer(value), 4);
    sink(&line);
  }
  for (i = 0; nearest.fits && i < COUNT_OF(ARITH_MASKS); ++i) {
    line = text_of("A");
    put_hex(&line, bits);
    put_hex(&line, (orv_u32)ARITH_MASKS[i]);
    put_hex(&line, single_bits(single_and(value, ARITH_MASKS[i])));
    sink(&line);
  }
  line = text_of("F");
  put_hex(&line, bits);
  put_word(&line, " [");
  text_append(&line, &form);
  text_append_char(&line, ']');
  sink(&line);
  for (i = first; i <= last; ++i) print_using(sink, bits, ARITH_TEMPLATES[i]);
}

/* "I integer single", "N integer [text]", and "V integer template|text" for every
   template. */
static void print_integer(ArithLineSink sink, int value) {
  Text form = format_integer(value);
  Text line = text_of("I ");
  int i;
  append_hex(&line, (unsigned)value, 4);
  put_hex(&line, single_bits(single_from_integer(value)));
  sink(&line);
  line = text_of("N ");
  append_hex(&line, (unsigned)value, 4);
  put_word(&line, " [");
  text_append(&line, &form);
  text_append_char(&line, ']');
  sink(&line);
  for (i = 0; i < COUNT_OF(ARITH_TEMPLATES); ++i) {
    Text template_text = text_of(ARITH_TEMPLATES[i]);
    form = format_using_integer(&template_text, value);
    line = text_of("V ");
    append_hex(&line, (unsigned)value, 4);
    text_append_char(&line, ' ');
    text_append(&line, &template_text);
    text_append_char(&line, '|');
    text_append(&line, &form);
    sink(&line);
  }
}

/* xorshift32: every build draws the same patterns. */
static orv_u32 next_random(orv_u32* state) {
  /* A state of 0 would stay 0 for good. The seed is not 0, and the steps, being reversible, never
     lead there from another state. */
  orv_u32 x = *state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  *state = x;
  return x;
}

void arith_print_lines(ArithLineSink sink) {
  int specials = COUNT_OF(ARITH_SPECIAL_BITS);
  int values = COUNT_OF(ARITH_VALUE_BITS);
  int templates = COUNT_OF(ARITH_TEMPLATES);
  orv_u32 state = ARITH_RANDOM_SEED;
  int i;
  int j;
  Text line;
  /* The two tables are read as one: index 32 is the first of the 42 values. Pairing the 74 entries
     with one another, in both orders and with themselves, gives 5476 P lines. */
  for (i = 0; i < specials + values; ++i) {
    orv_u32 a = i < specials ? ARITH_SPECIAL_BITS[i] : ARITH_VALUE_BITS[i - specials];
    for (j = 0; j < specials + values; ++j) {
      print_pair(sink, a, j < specials ? ARITH_SPECIAL_BITS[j] : ARITH_VALUE_BITS[j - specials]);
    }
    print_value(sink, a, 0, templates - 1);
  }
  for (i = 0; i < COUNT_OF(ARITH_INTEGERS); ++i) print_integer(sink, ARITH_INTEGERS[i]);
  for (i = 0; i < COUNT_OF(ARITH_LONGS); ++i) {
    /* A single has 24 significant bits, so 16777217 cannot be held exactly; the L line records the
       rounding, and print_value goes on with the rounded value. */
    Single value = single_from_long(ARITH_LONGS[i]);
    line = text_of("L");
    put_hex(&line, (orv_u32)ARITH_LONGS[i]);
    put_hex(&line, single_bits(value));
    sink(&line);
    print_value(sink, single_bits(value), 0, templates - 1);
  }
  for (i = 0; i < ARITH_RANDOM_PAIRS; ++i) {
    /* The first draw has a statement of its own: C does not fix the order in which arguments are
       evaluated, so two draws in one call could swap the operands between compilers. */
    orv_u32 a = next_random(&state);
    print_pair(sink, a, next_random(&state));
  }
  for (i = 0; i < ARITH_RANDOM_VALUES; ++i) {
    /* The same index as first and last gives one template a value, in rotation: with 15 templates,
       value 15 is back at the first. */
    print_value(sink, next_random(&state), i % templates, i % templates);
  }
}

ORV_END
