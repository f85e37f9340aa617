#ifndef ORV_PROFILE_WORDS_H
#define ORV_PROFILE_WORDS_H

#include "base/types.h"
#include "machine/machine.h"
#include "profile/schema.h"

/* The words a profile uses for the display hardware, the monitor, the processor and yes or
   no; the reader takes them and the writers write them. The command line names the monitor
   kinds with the same words. */
ORV_BEGIN

/* A word and the value of the choice it names: an Adapter, a MonitorKind, a Cpu, or 1 for
   yes and 0 for no. */
typedef struct ChoiceWord {
  const char* word;
  int choice;
} ChoiceWord;

#define ADAPTER_WORD_COUNT 6
#define MONITOR_WORD_COUNT 5
#define CPU_WORD_COUNT 7
#define YES_NO_WORD_COUNT 2

extern const ChoiceWord ADAPTER_WORDS[ADAPTER_WORD_COUNT];
extern const ChoiceWord MONITOR_WORDS[MONITOR_WORD_COUNT];
extern const ChoiceWord CPU_WORDS[CPU_WORD_COUNT];
extern const ChoiceWord YES_NO_WORDS[YES_NO_WORD_COUNT];

/* The word for a choice among the count words; every choice of the enumerations above has
   one. */
const char* word_for(int choice, const ChoiceWord* words, int count);

/* The words of a form written as a word, their number in *count; for any other form none,
   and a count of 0. */
const ChoiceWord* form_words(ValueForm form, int* count);

ORV_END

#endif
