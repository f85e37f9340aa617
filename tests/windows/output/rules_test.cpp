#include <gtest/gtest.h>

#include "windows/output/file_identity.h"
#include "windows/output/path_names.h"

namespace orv::windows_output {
namespace {

TEST(WindowsPathNames, ReservedNamesAreDevicesInAnyFolderCaseAndExtension) {
  const struct {
    const char* path;
    NamedKind kind;
    const char* what;
  } cases[] = {
      {"CON", NamedKind::console, "the console"},
      {"con.txt", NamedKind::console, "the console"},
      {"CONOUT$", NamedKind::console, "the console"},
      {"out\\Con .bin", NamedKind::console, "the console"},
      {"C:conin$", NamedKind::console, "the console"},
      {"NUL", NamedKind::null_device, "the null device NUL"},
      {"nul.", NamedKind::null_device, "the null device NUL"},
      {"C:/out/Nul.tar.gz", NamedKind::null_device, "the null device NUL"},
      {"PRN", NamedKind::port, "the printer PRN"},
      {"aux:", NamedKind::port, "the auxiliary port AUX"},
      {"LPT1", NamedKind::port, "the printer port LPT1"},
      {"lpt1.txt", NamedKind::port, "the printer port LPT1"},
      {"COM1", NamedKind::port, "the serial port COM1"},
      {"machines\\com1.ini", NamedKind::port, "the serial port COM1"},
      {"com1.png", NamedKind::port, "the serial port COM1"},
      {"COM0", NamedKind::port, "the serial port COM0"},
      {"lpt9. ", NamedKind::port, "the printer port LPT9"},
      {"com\xC2\xB3.bin", NamedKind::port, "the serial port COM\xC2\xB3"},
      {"\\\\.\\COM1", NamedKind::port, "the serial port COM1"},
      {"\\\\.\\NUL", NamedKind::null_device, "the null device NUL"},
      {"\\\\?\\C:\\out\\prn.bin", NamedKind::port, "the printer PRN"},
      {"\\\\.\\pipe\\reader", NamedKind::pipe, "a pipe"},
      {"//./pipe/reader", NamedKind::pipe, "a pipe"},
      {"\\\\.\\PhysicalDrive0", NamedKind::device, "a device"},
      {"\\\\.\\C:", NamedKind::device, "a device"},
      {"\\\\.\\COM10", NamedKind::device, "a device"},
      {"\\??\\GLOBALROOT\\Device\\Null", NamedKind::device, "a device"},
  };
  for (const auto& c : cases) {
    const PathName name = name_of_path(c.path);
    EXPECT_EQ(name.kind, c.kind) << c.path;
    EXPECT_EQ(name.what, c.what) << c.path;
  }
}

TEST(WindowsPathNames, NamesThatOnlyLookLikeDevicesAreFiles) {
  for (const char* path :
       {"report.bin", "console.bin", "COM10", "lpt", "com1x.png", "nul-report.txt", "prn2",
        "con\\report.bin", "auxiliary.txt", "\\\\?\\C:\\out\\s.bin", "\\\\.\\C:\\out\\s.bin",
        "\\\\?\\UNC\\server\\share\\s.bin", "\\\\?\\Volume{1234}\\s.bin",
        "\\\\server\\share\\s.bin", "C:", "out\\", "\\\\.\\"}) {
    EXPECT_EQ(name_of_path(path).kind, NamedKind::file) << path;
  }
}

FileIdentity identity(std::optional<std::uint64_t> volume, std::optional<FileIndex> index,
                      std::string final_path) {
  return FileIdentity{volume, index, std::move(final_path)};
}

TEST(WindowsFileIdentity, FilesAreOneByWhatWindowsAnswersOfBoth) {
  const FileIndex index{0, 0xA769B4};
  const FileIndex other{0, 0xA769B5};
  const std::string path = "\\\\?\\Z:\\OUT\\P.INI";
  const FileIdentity whole = identity(0x5A000000, index, path);
  const struct {
    const char* name;
    FileIdentity a, b;
    Sameness sameness;
  } cases[] = {
      {"one file opened twice", whole, whole, Sameness::same},
      {"another index", whole, identity(0x5A000000, other, path), Sameness::different},
      {"the same index on another volume", whole, identity(0x5B000000, index, path),
       Sameness::different},
      // FILE_ID_INFO's serial number is 64 bits, GetFileInformationByHandle's its low 32.
      {"one volume's two serial numbers", whole, identity(0x1234567D5A000000, index, ""),
       Sameness::same},
      // Wine's answer for a handle inherited from a Unix shell: the index alone.
      {"an index without a volume", whole, identity(std::nullopt, index, ""), Sameness::same},
      {"another index without a volume", whole, identity(std::nullopt, other, ""),
       Sameness::different},
      {"final paths alone", identity(std::nullopt, std::nullopt, path),
       identity(std::nullopt, std::nullopt, path), Sameness::same},
      {"other final paths alone", identity(std::nullopt, std::nullopt, path),
       identity(std::nullopt, std::nullopt, "\\\\?\\Z:\\OUT\\Q.INI"), Sameness::different},
      {"nothing answered", whole, identity(std::nullopt, std::nullopt, ""), Sameness::unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sameness(c.a, c.b), c.sameness) << c.name;
    EXPECT_EQ(sameness(c.b, c.a), c.sameness) << c.name << ", the other way round";
  }
}

}  // namespace
}  // namespace orv::windows_output
