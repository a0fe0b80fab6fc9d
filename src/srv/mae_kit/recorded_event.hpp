#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/uploader/files_uploader.hpp"
#include "src/mdl/event.hpp"
#include "src/srv/mae_kit/words.hpp"

// The event and the upload of an entity write, shared by the create and update steps.
namespace mae_kit {

// The event of one write: who and when from the request, what and which kind from the
// operation; the resource id is set by the write.
template <table::Descriptor E>
std::shared_ptr<mdl::Event> EventOf(const ctx::Context& c, const maestro::Maestro& m,
                                    std::string_view verb) {
  auto event = m.NewEvent<mdl::Event>(c);
  event->What = OperationName<E>(verb);
  event->ResourceType = std::string(E::kWords.Snake);
  return event;
}

// Inputs that carry an upload reference (gardens) store the upload's name as the picture,
// whatever the form's picture text held; answers whether it did.
template <class In, class E>
bool ManageUpload(const ctx::Context& c, const In& in, E& entity,
                  const uploader::FilesUploader* uploader) {
  if constexpr (requires { in.Request.Files.Picture; }) {
    if (in.Request.Files.Picture.empty()) return false;
    entity.Picture = uploader->Upload(c, in.Request.Files.Picture);
    return true;
  } else {
    (void)c, (void)in, (void)entity, (void)uploader;
    return false;
  }
}

}  // namespace mae_kit
