#ifndef ORV_CONSOLE_NUMBER_FORMS_H
#define ORV_CONSOLE_NUMBER_FORMS_H

#include "base/single.h"
#include "base/text.h"

ORV_BEGIN

/* The plain text of a number: sign character ('-' or a space), then the digits in fixed or
   exponent form. No trailing space. An integer is a 16-bit value. */
Text format_integer(int value);
Text format_single(Single value);

/* The text of a template ("Color  ## ", "##,###,### Total bytes free", ...) with its field
   filled from the value. A template without a field, or with a field of 25 places or more,
   is the fatal error Illegal function call. */
Text format_using_integer(const Text* template_text, int value);
Text format_using_single(const Text* template_text, Single value);

ORV_END

#endif
