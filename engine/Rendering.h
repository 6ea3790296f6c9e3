// Platform layer: everything of rendering in one include: cameras, renderers, materials,
// textures, gradients, particle systems, the screen, fog and screenshots.
#pragma once

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSystem.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
