/*
 * Turns an address into a textured quad scaled to fit a view. Load starts Download, which shows
 * the loader, fetches and decodes the picture, hands it to ShowOnQuad and sizes the image node
 * with FitScale before Show swaps the loader for the image. SetURL has to come before Load, since
 * Download reads the address it finds when it runs.
 */
#include "online/services/WebImage.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"

DESCRIBE(WebImage, Behaviour, view, image, loader, urlToLoad);

namespace {

bool IsAbsoluteWebAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme) && url.size() > scheme.size() && url.find_first_of(" \t\r\n") == url.npos) return true;
  }
  return false;
}

}  // namespace

void WebImage::ShowOnQuad(MeshRenderer& renderer, Ref<Texture> texture) {
  if (!renderer.SharedMaterial()) renderer.SetSharedMaterial(Material::Default(Shader::kTransparent));
  renderer.OwnMaterial()->SetMainTexture(texture);
  const Ref<Mesh> quad = renderer.OwnMesh();
  quad->Clear();
  quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  quad->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
}

Routine WebImage::Load() { return StartRoutine(Download()); }

Vec2 WebImage::FitScale(float aspect, Vec2 size) {
  // An area wider than the picture is limited by its height, otherwise by its width. In an area of
  // 3 by 2, an aspect of 1 gives 2 by 2, and an aspect of 2 gives 3 by 1.5.
  if (size.x / size.y >= aspect) return {aspect * size.y, size.y};
  return {size.x, size.x / aspect};
}

void WebImage::Show(bool picture) {
  if (loader) loader->SetActive(!picture);
  if (image) image->SetActive(picture);
}

Routine WebImage::Download() {
  imageRenderer = image ? image->GetComponent<MeshRenderer>() : nullptr;
  if (loader) loader->SetActive(true);
  if (image) image->SetActive(false);
  if (!IsAbsoluteWebAddress(urlToLoad)) {
    Log::Error("Web image url {} is not valid", urlToLoad);
    co_return;
  }
  const WebRequest request = WebRequest::Get(urlToLoad, {.Timeout = kTimeout, .MaxBytes = kMaxBytes});
  co_await request;
  if (!request.Error().empty()) {
    Log::Warning("Failed to download with error {}", request.Error());
    co_return Show(true);
  }
  Ref<Texture> texture = Texture::Decode(request.Body());
  if (texture && (texture->Width() > kMaxSide || texture->Height() > kMaxSide)) {
    Destroy(texture);
    texture = nullptr;
  }
  if (!texture || !imageRenderer) {
    Destroy(texture);
    Log::Error("Failed reading texture from WWW response, with error: not a picture of at most {} pixels a side",
               kMaxSide);
    co_return Show(true);
  }
  texture->Filter = TextureFilter::Smooth;
  texture->Wrap = TextureWrap::Clamp;
  ShowOnQuad(*imageRenderer, texture);
  // Without a view to measure, the picture is fitted into one unit by one, so a picture twice as
  // wide as high becomes 1 by 0.5.
  const Vec2 area = view && view->rect ? view->rect->GetLocalSize() : Vec2(1);
  const Vec2 scale = FitScale(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()), area);
  image->SetLocalScale({scale.x, scale.y, image->LocalScale().z});
  Show(true);
}

void WebImage::OnDestroyed() {
  // Download sets imageRenderer, so an image that was never loaded leaves its material's texture
  // alone.
  if (!imageRenderer || !imageRenderer->SharedMaterial()) return;
  Destroy(imageRenderer->SharedMaterial()->MainTexture());
}
