#ifndef ORV_REPORT_TEMPLATES_H
#define ORV_REPORT_TEMPLATES_H

#include "base/types.h"

/* The templates the report prints its numbers through, each '#' a digit place. The report
   uses them by name and the number-form tests try every one, so a template is added here. */
#define BAR_LABEL_TEMPLATE "Color  ## "
#define MEMORY_TEMPLATE "bytes or ####K RAM available."
#define DOS_VERSION_TEMPLATE "##.##"
#define EXTENDED_MEMORY_TEMPLATE "#####K"
#define FREE_BYTES_TEMPLATE "##,###,### Total bytes free"
#define TOTAL_BYTES_TEMPLATE "##,###,### Total disk space"

#ifdef __cplusplus
namespace orv {
inline constexpr const char* REPORT_TEMPLATES[] = {
    BAR_LABEL_TEMPLATE,       MEMORY_TEMPLATE,     DOS_VERSION_TEMPLATE,
    EXTENDED_MEMORY_TEMPLATE, FREE_BYTES_TEMPLATE, TOTAL_BYTES_TEMPLATE,
};
}  // namespace orv
#endif

#endif
