#include "profile/words.h"

ORV_BEGIN

const ChoiceWord ADAPTER_WORDS[ADAPTER_WORD_COUNT] = {
    {"mda", ADAPTER_MDA},         {"cga", ADAPTER_CGA}, {"ega", ADAPTER_EGA},
    {"ega-ecd", ADAPTER_EGA_ECD}, {"vga", ADAPTER_VGA}, {"mcga", ADAPTER_MCGA},
};

const ChoiceWord MONITOR_WORDS[MONITOR_WORD_COUNT] = {
    {"colour", MONITOR_COLOUR}, {"green", MONITOR_GREEN}, {"amber", MONITOR_AMBER},
    {"white", MONITOR_WHITE},   {"lcd", MONITOR_LCD},
};

const ChoiceWord CPU_WORDS[CPU_WORD_COUNT] = {
    {"8086", CPU_8086},   {"8088", CPU_8088},   {"80186", CPU_80186}, {"80188", CPU_80188},
    {"80286", CPU_80286}, {"80386", CPU_80386}, {"80486", CPU_80486},
};

const ChoiceWord YES_NO_WORDS[YES_NO_WORD_COUNT] = {{"yes", 1}, {"no", 0}};

const char* word_for(int choice, const ChoiceWord* words, int count) {
  int i;
  for (i = 0; i < count; ++i) {
    if (words[i].choice == choice) return words[i].word;
  }
  return "";
}

const ChoiceWord* form_words(ValueForm form, int* count) {
  switch (form) {
    case FORM_ADAPTER:
      *count = ADAPTER_WORD_COUNT;
      return ADAPTER_WORDS;
    case FORM_MONITOR:
      *count = MONITOR_WORD_COUNT;
      return MONITOR_WORDS;
    case FORM_CPU:
      *count = CPU_WORD_COUNT;
      return CPU_WORDS;
    case FORM_YES_NO:
      *count = YES_NO_WORD_COUNT;
      return YES_NO_WORDS;
    case FORM_HEX_BYTE:
    case FORM_NUMBER:
    case FORM_DOS_VERSION:
    case FORM_DATE:
      break;
  }
  *count = 0;
  return 0;
}

ORV_END
