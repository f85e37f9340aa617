// The DOS package and the diskette images the build makes (packaging/dos/make_package.sh):
// their layout, the LSM entry's fields, the texts as DOS reads them, the images' file
// systems, and their sizes, printed for the record.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "front/terminal/cp437.h"
#include "program_facts.h"
#include "support/command_run.h"
#include "support/program_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

const std::string DOS_DIR = ORV_DOS_DIR;
const std::string PACKAGE = DOS_DIR + "/ORVANDEL.ZIP";
// Goes before an mtools command: it turns off the sanity checks of the disk and puts an empty file
// in the place of a user's own mtools settings. The blank at the end parts it from the command's
// name.
const std::string MTOOLS = "MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null ";

// A failed command is recorded but does not end the test: whatever it printed still goes back, so
// the checks that follow may fail as well. Look at the first failure.
std::string shell_output(const std::string& command) {
  const testing::CommandRun run = testing::run_command(command);
  EXPECT_EQ(run.status, 0) << command;
  return run.output;
}

// A member of a zip, as unzip gives it.
std::string zip_member(const std::string& zip, const std::string& name) {
  // With -p unzip writes the member's bytes alone, without names or messages. The quotes keep
  // blanks and $ from the shell, so neither name may hold a single quote.
  return shell_output(ORV_UNZIP " -p '" + zip + "' '" + name + "'");
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A line end at the end of the text adds no empty last line. A CR would stay on its line, so the
  // LSM entry goes through as_source_text first.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Code page 437 as the UTF-8 the sources hold, CR LF as LF.
std::string as_source_text(const std::string& dos_text) {
  std::string text;
  for (const char c : dos_text) {
    // LF goes round the conversion, as code page 437 has glyphs for the control codes too. The
    // cast turns a char that may be negative into the byte 0x80 to 0xFF it stands for.
    if (c != '\r') text += c == '\n' ? "\n" : terminal::cp437_to_utf8(static_cast<std::uint8_t>(c));
  }
  return text;
}

// A DOS text: every line ends in CR LF and holds at most 79 characters, all of them
// printable (no control byte but the line ends), and no @PLACEHOLDER@ is left.
void expect_dos_text(const std::string& name, const std::string& text) {
  SCOPED_TRACE(name);
  // An empty text has to stop here, as size() - 2 below would wrap around. The assertion leaves
  // this function alone; the calling test goes on.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::size_t line_start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') {
      EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << "a line without CR at byte " << at;
      // The span counts the CR but not the LF, so 80 allows 79 characters: from byte 0 they end at
      // byte 78, the CR is byte 79 and the LF byte 80.
      EXPECT_LE(at - line_start, 80u) << text.substr(line_start, at - line_start);
      line_start = at + 1;
    } else if (byte != '\r') {
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "byte " << int(byte) << " at " << at;
    }
  }
  EXPECT_FALSE(std::regex_search(text, std::regex("@[A-Z_]+@"))) << "a placeholder is left";
}

TEST(DosPackage, HoldsTheFreeDosLayoutInDosNames) {
  const std::vector<std::string> members =
      lines_of(shell_output(ORV_UNZIP " -Z1 '" + PACKAGE + "'"));
  EXPECT_EQ(members, (std::vector<std::string>{
                         "APPINFO/ORVANDEL.LSM", "BIN/ORVANDEL.COM", "DOC/ORVANDEL/README.TXT",
                         "DOC/ORVANDEL/LICENSE.TXT", "SOURCE/ORVANDEL/SOURCES.ZIP"}));
  // Folders and the file alike have 1 to 8 characters and at most one extension of 1 to 3.
  // regex_match has to cover the whole path, so a lower-case letter or a ninth character fails.
  const std::regex dos_name(
      "([A-Z0-9_$]{1,8}(\\.[A-Z0-9_$]{1,3})?/)*[A-Z0-9_$]{1,8}(\\.[A-Z0-9_$]{1,3})?");
  for (const std::string& member : members) {
    EXPECT_TRUE(std::regex_match(member, dos_name)) << member;
  }
  // Made as on DOS: no Unix owners, permissions or extended times.
  EXPECT_NE(shell_output(ORV_UNZIP " -Z -v '" + PACKAGE +
                         "' | grep -m 1 'file system or operating system of origin'")
                .find("MS-DOS"),
            std::string::npos);
  // Compared with == inside EXPECT_TRUE, so that a difference does not print two binary files into
  // the log.
  EXPECT_TRUE(zip_member(PACKAGE, "BIN/ORVANDEL.COM") ==
              testing::read_file(DOS_DIR + "/ORVANDEL.COM"))
      << "BIN/ORVANDEL.COM is not the build's";
  std::cout << "ORVANDEL.ZIP: " << fs::file_size(PACKAGE) << " bytes\n";
}

TEST(DosPackage, LsmEntryHasTheFieldsFreeDosReads) {
  const std::string lsm = zip_member(PACKAGE, "APPINFO/ORVANDEL.LSM");
  expect_dos_text("ORVANDEL.LSM", lsm);
  const std::string changelog = testing::read_source_file("packaging/debian/changelog");
  // The values are patterns, so the version's dots are escaped: an unescaped 1.2 would also accept
  // 1x2.
  const struct {
    const char* field;
    std::string value;  // a regular expression
  } fields[] = {
      {"Title", "Orvandelmuir"},
      {"Version", std::regex_replace(PROGRAM_VERSION, std::regex("\\."), "\\.")},
      {"Entered-date", "[0-9]{4}-[0-9]{2}-[0-9]{2}"},
      {"Description", ".{20,}"},
      {"Keywords", ".+, .+"},
      {"Author", "The Orvandelmuir developers"},
      {"Maintained-by", "[^@ ]+@[^@ ]+"},
      {"Primary-site", "[a-z]+:.+"},
      {"Platforms", ".*DOS.*"},
      {"Copying-policy", "MIT"},
  };
  const std::vector<std::string> lines = lines_of(as_source_text(lsm));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Begin3");
  EXPECT_EQ(lines.back(), "End");
  for (const auto& [field, value] : fields) {
    // The pattern has to match a whole line, from the field's name over one or more blanks to the
    // end of the value, so text left over after a value fails.
    const std::regex line(std::string(field) + ": +(" + value + ")");
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& text) {
      return std::regex_match(text, line);
    });
    EXPECT_NE(found, lines.end()) << field << " in\n" << as_source_text(lsm);
  }
  // The date is that of the version's entry in the changelog.
  std::smatch date;
  ASSERT_TRUE(std::regex_search(lsm, date, std::regex("Entered-date: +([0-9-]+)")));
  // A changelog entry ends in a line with the maintainer, the address and, after two blanks, the
  // date. sed keeps the dates and head the topmost, the newest entry's. The day is taken in UTC:
  // 00:30 +0200 belongs to the day before.
  const std::string entry_date = shell_output("date -u -d \"$(sed -n 's/^ -- .*>  //p' '" +
                                              testing::source_path("packaging/debian/changelog") +
                                              "' | head -n 1)\" +%Y-%m-%d");
  // The output of date ends in LF, which the matched group lacks.
  EXPECT_EQ(date[1].str() + "\n", entry_date);
}

TEST(DosPackage, TextsAreDosTextsOfTheirSources) {
  const std::string readme = zip_member(PACKAGE, "DOC/ORVANDEL/README.TXT");
  const std::string licence = zip_member(PACKAGE, "DOC/ORVANDEL/LICENSE.TXT");
  expect_dos_text("README.TXT", readme);
  expect_dos_text("LICENSE.TXT", licence);
  EXPECT_EQ(as_source_text(licence), testing::read_source_file("LICENSE"));
  // The figures are this build's.
  const std::string text = as_source_text(readme);
  const auto with_thousands = [](std::uintmax_t value) {
    std::string digits = std::to_string(value);
    // Working from the right keeps the places still to come valid: 1474560 becomes 1474,560 and
    // then 1,474,560. With three digits or fewer the loop does not run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
  };
  EXPECT_NE(text.find("ORVANDEL.COM, " + with_thousands(fs::file_size(DOS_DIR + "/ORVANDEL.COM")) +
                      " bytes"),
            std::string::npos)
      << text;
  // The block's size is worked out from the program's map file, so the README's figure has to
  // follow the build. stoul reads the leading number and throws when there is none.
  const std::string block = shell_output(testing::source_path("src/platform/dos/block_size.sh") +
                                         " '" + DOS_DIR + "/ORVANDEL.COM.map'");
  EXPECT_NE(text.find("one block of " + with_thousands(std::stoul(block)) + " bytes"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ORVANDEL " + std::string(PROGRAM_VERSION) + " "), std::string::npos);
}

// The sources, under their own names: every one ORVANDEL.COM is compiled from, the headers
// it reads, the licence. (rebuild_from_sources.sh builds the program from them.)
TEST(DosPackage, SourcesHoldWhatTheProgramIsBuiltFrom) {
  const std::string sources = DOS_DIR + "/package/SOURCE/ORVANDEL/SOURCES.ZIP";
  EXPECT_TRUE(zip_member(PACKAGE, "SOURCE/ORVANDEL/SOURCES.ZIP") == testing::read_file(sources));
  const std::vector<std::string> members =
      lines_of(shell_output(ORV_UNZIP " -Z1 '" + sources + "'"));
  for (const char* expected :
       {"LICENSE", "src/platform/dos/main.c", "src/platform/dos/start.asm",
        "src/platform/platform.h", "src/base/types.h", "src/report/run_report.c",
        "build/generated/dos/program_version.h", "cmake/dos.cmake"}) {
    EXPECT_NE(std::find(members.begin(), members.end(), expected), members.end()) << expected;
  }
  for (const std::string& member : members) {
    // Members under build/ are generated, so the source tree has no file to compare them with.
    if (member.rfind("build/", 0) == 0) continue;
    EXPECT_TRUE(zip_member(sources, member) == testing::read_source_file(member)) << member;
    EXPECT_EQ(member.find("tests/"), std::string::npos) << member;
  }
}

struct DisketteCase {
  const char* image;
  std::uintmax_t bytes;
  const char* media;  // the media descriptor
};

TEST(DosDiskettes, AreLabelledFat12DiskettesWithTheProgramAndItsTexts) {
  // The sizes are those of the names: 360 * 1024 = 368640 and 1440 * 1024 = 1474560 bytes.
  const DisketteCase diskettes[] = {{"ORV360.IMG", 368640, "fd"}, {"ORV1440.IMG", 1474560, "f0"}};
  for (const DisketteCase& diskette : diskettes) {
    SCOPED_TRACE(diskette.image);
    const std::string image = DOS_DIR + "/" + diskette.image;
    EXPECT_EQ(fs::file_size(image), diskette.bytes);
    // With -n the check writes nothing, so the image that is compared and shipped stays as built.
    const std::string checked = shell_output(ORV_FSCK_FAT " -n '" + image + "'");
    EXPECT_NE(checked.find("4 files"), std::string::npos) << checked;  // with the label
    const std::string listing = shell_output(MTOOLS + ORV_MDIR " -i '" + image + "' ::");
    EXPECT_NE(listing.find("Volume in drive : is ORVANDEL"), std::string::npos) << listing;
    const std::string info = shell_output(MTOOLS + ORV_MINFO " -i '" + image + "' ::");
    EXPECT_NE(info.find("media descriptor byte: 0x" + std::string(diskette.media)),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("FAT12"), std::string::npos) << info;
    // sort makes the answer independent of the order in which the files were copied to the image.
    EXPECT_EQ(shell_output(MTOOLS + ORV_MDIR " -b -i '" + image + "' :: | sort"),
              "::/LICENSE.TXT\n::/ORVANDEL.COM\n::/README.TXT\n");
    for (const auto& [file, member] : {std::pair{"ORVANDEL.COM", "BIN/ORVANDEL.COM"},
                                       std::pair{"README.TXT", "DOC/ORVANDEL/README.TXT"},
                                       std::pair{"LICENSE.TXT", "DOC/ORVANDEL/LICENSE.TXT"}}) {
      // The dash sends the file to standard output. Comparing it with the zip's member ties both
      // images to the package's contents.
      EXPECT_TRUE(shell_output(MTOOLS + ORV_MCOPY " -n -i '" + image + "' ::" + file + " -") ==
                  zip_member(PACKAGE, member))
          << file;
    }
    std::smatch free_bytes;
    // The figure may have blanks between its groups of digits, which the pattern allows. It is
    // printed, not judged: without a match the group is an empty string.
    std::regex_search(listing, free_bytes, std::regex("([0-9][0-9 ]*) bytes free"));
    std::cout << diskette.image << ": " << fs::file_size(image) << " bytes, " << free_bytes[1].str()
              << " bytes free\n";
  }
}

// The same sources give the same bytes: every date is the version's, no serial number or
// time of the build is in them.
TEST(DosPackage, IsMadeAgainByteForByte) {
  const std::string again = DOS_DIR + "/package_again";
  // Clears what a run that broke off may have left, so that no older file can pass for a new one.
  // A folder that is not there is no error.
  fs::remove_all(again);
  fs::create_directories(again);
  shell_output(ORV_PACKAGE_COMMAND " '" + again + "'");
  for (const char* file : {"ORVANDEL.ZIP", "ORV360.IMG", "ORV1440.IMG"}) {
    EXPECT_TRUE(testing::read_file(again + "/" + file) == testing::read_file(DOS_DIR + "/" + file))
        << file;
  }
  fs::remove_all(again);
}

}  // namespace
}  // namespace orv
