// Presentation: the camera's cull distances, the white flash and the gradient bake.
#include "presentation/CameraCulling.h"

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Time.h"

void CameraCulling::TransparentFXCullingDistance(float distance) {
  const int layer = engine::Layer::NameToLayer("TransparentFX");
  if (layer < 0) {
    engine::Log::Warning("No layer is named TransparentFX; the glow cull distance is not set.", &object());
    return;
  }
  distances[static_cast<std::size_t>(layer)] = distance;
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->setLayerCullDistances(distances);
}

void CameraCulling::OnStarted() {
  if (!mat) mat = engine::Material::Create(fadeShader, "ScreenFade");
  setMaterial(mat);
  // No image effect runs between flashes; a flash asked for before the first frame goes on.
  if (!flashing()) setEnabled(false);
}

void CameraCulling::SetToWhiteAndThenBack(float duration) {
  if (!mat) {
    mat = engine::Material::Create(fadeShader, "ScreenFade");
    setMaterial(mat);
  }
  setEnabled(true);
  ChangeTime = duration;
  factor = 0;
  SetWhiteIn = true;
  SetWhiteOut = false;
}

void CameraCulling::SetTint(float value) {
  if (mat) mat->SetFloat(TintProperty, value);
}

void CameraCulling::EndFlash() {
  factor = 0;
  SetTint(0);
  SetWhiteIn = SetWhiteOut = false;
  setEnabled(false);
}

void CameraCulling::OnFrame() {
  // A flash of no length is over at once rather than dividing by zero.
  const float step = ChangeTime > 0 ? engine::Time::deltaTime() / ChangeTime : 1.0f;
  if (SetWhiteIn) {
    if (factor < 1) {
      factor += step * 3;
      SetTint(factor);
    } else {
      SetTint(factor);
      SetWhiteIn = false;
      SetWhiteOut = true;
    }
  } else if (SetWhiteOut) {
    if (factor > 0) {
      factor += step * -1.5f;
      SetTint(factor);
    } else {
      EndFlash();
    }
  }
}

std::shared_ptr<engine::Texture2D> TwoGradientToTexture::Initialize() {
  gradientTexture = engine::Texture2D::Create(pixelWidth, 2);
  BuildGradient();
  return gradientTexture;
}

void TwoGradientToTexture::BuildGradient() {
  if (!gradientTexture) gradientTexture = engine::Texture2D::Create(pixelWidth, 1);
  const int w = pixelWidth;
  if (!gradientTexture->Resize(w, 1)) return;
  // A row of one pixel has no halves to spread over: it shows the first gradient's start.
  const float a = w > 1 ? (w - 1) / 2.0f : 1.0f;
  for (int i = 0; i < w; ++i) {
    const bool firstHalf = static_cast<float>(i) / static_cast<float>(w) < 0.5f;
    const engine::Color c = firstHalf ? firstGradient.Evaluate(i / a) : secondGradient.Evaluate((i - a) / a);
    gradientTexture->SetPixel(i, 0, c);
  }
  gradientTexture->Apply();
}
