/*
 * Shows and hides tiles, loads the promotion picture and passes taps on as host messages. A new
 * picture address stops the load under way and clears the old picture, then a routine fetches the
 * next one and shows it only if it decodes.
 */
#include "host/HostTiles.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiImage.h"
#include "engine/web/WebRequest.h"
#include "host/DesktopSystem.h"
#include "host/HostMessages.h"

DESCRIBE(HostTiles, Behaviour, SettingsTile, GrownupsTile, PromoTile, PromoPicture, Group);
DESCRIBE_METHODS(HostTiles, Tap);

constexpr float kTilePopTime = 0.3f;
constexpr size_t kMaxPromoPictureBytes = 4 << 20;

void HostTiles::Toggle(Ref<Node> tile, bool shown) {
  if (tile->IsActiveSelf() == shown) return;
  tile->SetActive(shown);
  // A pop still under way would otherwise go on scaling a tile that is now hidden or popping
  // afresh.
  Tweens::Kill(tile);
  if (!shown) return;
  tile->SetLocalScale(Vec3(0));
  Tweens::Scale(tile, 1, kTilePopTime).SetEase(Ease::OutBack);
}

void HostTiles::SetPromoPicture(const std::string& url) {
  // The same address again keeps the picture, or the load that is still running.
  if (std::exchange(promoUrl_, url) == url) return;
  StopAllRoutines();
  Destroy(std::exchange(PromoPicture->Picture, nullptr));
  PromoPicture->SetEnabled(false);
  StartRoutine(LoadPromoPicture(url));
}

void HostTiles::Tap(const std::string& message) { HostMessages::Post(message); }

Routine HostTiles::LoadPromoPicture(std::string url) {
  std::optional<std::string> bytes;
  if (DesktopSystem::IsWebAddress(url)) {
    const WebRequest request = WebRequest::Get(url, {.MaxBytes = kMaxPromoPictureBytes});
    co_await request;
    if (request.Error().empty()) bytes = request.Body();
  } else {
    const std::filesystem::path file = url.starts_with("file://") ? url.substr(std::strlen("file://")) : url;
    // The package is read by paths relative to its folder: with the folder /app/data, the file
    // /app/data/promo/a.png becomes promo/a.png.
    bytes = Files::ReadPackage(file.lexically_relative(Files::PackageFolder().lexically_normal()).string());
  }
  if (bytes) PromoPicture->Picture = Texture::Decode(*bytes);
  if (!PromoPicture->Picture) co_return;
  PromoPicture->Picture->Filter = TextureFilter::Mipmapped;
  PromoPicture->SetEnabled(true);
}
