#include "console/fatal.h"

#include "base/text.h"
#include "base/text_digits.h"
#include "platform/platform.h"

ORV_BEGIN

/* The address the call to raise_fatal returns to, which the message shows. bcc passes the
   arguments on the stack right above the near return address, and has no builtin for it. */
#ifdef __BCC__
#define CALLER_ADDRESS(first_argument) ((const void*)((const unsigned*)&(first_argument))[-1])
#define NOT_INLINED
#else
#define CALLER_ADDRESS(first_argument) __builtin_return_address(0)
#define NOT_INLINED __attribute__((noinline))
#endif

static const char* error_message(FatalError error) {
  switch (error) {
    case FATAL_ILLEGAL_FUNCTION_CALL:
      return "Illegal function call";
    case FATAL_OVERFLOW:
      return "Overflow";
    case FATAL_CASE_ELSE_EXPECTED:
      return "CASE ELSE expected";
  }
  return "Internal error";
}

static void append_string(Text* text, const char* chars) {
  Text part;
  part = text_of(chars);
  text_append(text, &part);
}

ORV_NORETURN NOT_INLINED void raise_fatal(FatalError error) {
  const CodeAddress where = code_address(CALLER_ADDRESS(error));
  Text message;
  message = text_of(error_message(error));
  append_string(&message, " in module ORVANDEL at address ");
  append_hex(&message, (unsigned)where.segment, 4);
  text_append_char(&message, ':');
  append_hex(&message, (unsigned)where.offset, 4);
  fatal_stop((unsigned)error, &message);
}

ORV_END
