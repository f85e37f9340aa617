#ifndef ORV_PROFILE_SCHEMA_H
#define ORV_PROFILE_SCHEMA_H

#include "base/types.h"
#include "machine/machine.h"

/* The profile's keys, declared once: in the order a written profile lists them, each with
   the form of its value, its range, whether a profile must hold it, and the field of the
   Machine it sets. The reader and both writers (the hosted programs' and the DOS
   program's) interpret this table. */
ORV_BEGIN

typedef enum ValueForm {
  FORM_HEX_BYTE,    /* a byte of the data area or ROM, written 0x and two upper-case digits */
  FORM_NUMBER,      /* written in decimal */
  FORM_ADAPTER,     /* a word of ADAPTER_WORDS */
  FORM_MONITOR,     /* a word of MONITOR_WORDS */
  FORM_CPU,         /* a word of CPU_WORDS */
  FORM_YES_NO,      /* a word of YES_NO_WORDS */
  FORM_DOS_VERSION, /* M.mm */
  FORM_DATE         /* YYYY-MM-DD, a day the DOS clock can hold */
} ValueForm;

/* A field's value as one number: an enumeration by its value, a DOS version as major * 256
   + minor, a date as year * 65536 + month * 256 + day. */
typedef orv_u32 FieldValue;

typedef struct KeyRow {
  const char* name;
  ValueForm form;
  FieldValue max; /* the largest number a number or byte may be */
  orv_bool required;
  FieldValue (*get)(const Machine* machine);
  void (*set)(Machine* machine, FieldValue value);
} KeyRow;

/* A key for each field of Machine, the default drive's four answers a key each. */
#define PROFILE_KEY_COUNT 18

extern const KeyRow PROFILE_SCHEMA[PROFILE_KEY_COUNT];

ORV_END

#endif
