#include "windows/picture/wic_png.h"

#include <windows.h>
// After windows.h, whose types they use:
#include <objidl.h>
#include <wincodec.h>

#include <cstring>
#include <optional>
#include <vector>

#include "windows/library/system_library.h"

namespace orv::windows_picture {

namespace {

using windows_library::find_function;

// Releases the COM object when it ends.
template <typename Interface>
class Held {
 public:
  Held() = default;
  ~Held() {
    if (object_ != nullptr) object_->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  Interface** put() { return &object_; }
  Interface* operator->() const { return object_; }
  Interface* get() const { return object_; }

 private:
  Interface* object_ = nullptr;
};

// COM's functions, from ole32.dll loaded from the system's folder when a picture is
// written: a report without one loads neither it nor the libraries it brings.
struct Ole32 {
  decltype(&CoInitializeEx) initialize = nullptr;
  decltype(&CoUninitialize) uninitialize = nullptr;
  decltype(&CoCreateInstance) create_instance = nullptr;
  decltype(&CreateStreamOnHGlobal) create_stream = nullptr;
  decltype(&GetHGlobalFromStream) stream_memory = nullptr;
};

// Loaded once, and kept until the program ends; nothing when the library is missing.
const Ole32* ole32() {
  static const std::optional<Ole32> loaded = []() -> std::optional<Ole32> {
    const HMODULE library = windows_library::load_system_library(L"ole32.dll");
    Ole32 functions;
    if (library == nullptr || !find_function(library, "CoInitializeEx", functions.initialize) ||
        !find_function(library, "CoUninitialize", functions.uninitialize) ||
        !find_function(library, "CoCreateInstance", functions.create_instance) ||
        !find_function(library, "CreateStreamOnHGlobal", functions.create_stream) ||
        !find_function(library, "GetHGlobalFromStream", functions.stream_memory)) {
      return std::nullopt;
    }
    return functions;
  }();
  return loaded ? &*loaded : nullptr;
}

// COM for this thread while it lives, where it was not already.
class ComUsed {
 public:
  explicit ComUsed(const Ole32& com)
      : com_(com), result_(com.initialize(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComUsed() {
    if (SUCCEEDED(result_)) com_.uninitialize();
  }
  ComUsed(const ComUsed&) = delete;
  ComUsed& operator=(const ComUsed&) = delete;
  bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  const Ole32& com_;
  HRESULT result_;
};

// The pixels as 24-bit BGR rows, the order WIC takes them in.
std::vector<BYTE> bgr_rows(const picture::ScreenPicture& picture) {
  std::vector<BYTE> rows;
  rows.reserve(picture.shades.size() * 3);
  for (const std::uint8_t shade : picture.shades) {
    const monitor::Rgb& colour = picture.palette[shade];
    rows.insert(rows.end(), {colour.blue, colour.green, colour.red});
  }
  return rows;
}

bool write_frame(IWICBitmapEncoder* encoder, const picture::ScreenPicture& picture) {
  Held<IWICBitmapFrameEncode> frame;
  if (FAILED(encoder->CreateNewFrame(frame.put(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height)))) {
    return false;
  }
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR) {
    return false;
  }
  std::vector<BYTE> rows = bgr_rows(picture);
  const auto stride = static_cast<UINT>(picture.width * 3);
  return SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height), stride,
                                      static_cast<UINT>(rows.size()), rows.data())) &&
         SUCCEEDED(frame->Commit());
}

std::string bytes_of(const Ole32& com, IStream* stream) {
  HGLOBAL memory = nullptr;
  STATSTG status{};
  if (FAILED(com.stream_memory(stream, &memory)) ||
      FAILED(stream->Stat(&status, STATFLAG_NONAME))) {
    return "";
  }
  const void* start = GlobalLock(memory);
  if (start == nullptr) return "";
  std::string bytes(static_cast<const char*>(start), status.cbSize.QuadPart);
  GlobalUnlock(memory);
  return bytes;
}

}  // namespace

std::string encode_png(const picture::ScreenPicture& picture) {
  const Ole32* com = ole32();
  if (com == nullptr) return "";
  const ComUsed used(*com);
  if (!used.usable()) return "";
  Held<IWICImagingFactory> factory;
  Held<IStream> stream;
  Held<IWICBitmapEncoder> encoder;
  if (FAILED(com->create_instance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(factory.put()))) ||
      FAILED(com->create_stream(nullptr, TRUE, stream.put())) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
      FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
      !write_frame(encoder.get(), picture) || FAILED(encoder->Commit())) {
    return "";
  }
  return bytes_of(*com, stream.get());
}

}  // namespace orv::windows_picture
