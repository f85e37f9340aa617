#pragma once

// The templates the report prints its numbers through, each '#' a digit place. The report
// uses them by name and the number-form tests try every one, so a template is added here.
namespace orv {

inline constexpr const char* BAR_LABEL_TEMPLATE = "Color  ## ";
inline constexpr const char* MEMORY_TEMPLATE = "bytes or ####K RAM available.";
inline constexpr const char* DOS_VERSION_TEMPLATE = "##.##";
inline constexpr const char* EXTENDED_MEMORY_TEMPLATE = "#####K";
inline constexpr const char* FREE_BYTES_TEMPLATE = "##,###,### Total bytes free";
inline constexpr const char* TOTAL_BYTES_TEMPLATE = "##,###,### Total disk space";

inline constexpr const char* REPORT_TEMPLATES[] = {
    BAR_LABEL_TEMPLATE,       MEMORY_TEMPLATE,     DOS_VERSION_TEMPLATE,
    EXTENDED_MEMORY_TEMPLATE, FREE_BYTES_TEMPLATE, TOTAL_BYTES_TEMPLATE,
};

}  // namespace orv
