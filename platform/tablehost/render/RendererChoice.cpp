#include "platform/tablehost/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{
    bool IsSet(const char* value)
    {
        return value != nullptr && *value != '\0';
    }
}

RendererChoice::UserEnvironment RendererChoice::UserEnvironment::FromProcess()
{
    UserEnvironment user;
    user.renderDriver = std::getenv("SDL_RENDER_DRIVER");
    user.framebufferAcceleration = std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
    return user;
}

bool RendererChoice::ShouldProbe(const UserEnvironment& user)
{
    return !IsSet(user.renderDriver);
}

bool RendererChoice::IsSoftwareRasteriser(const std::string& glRenderer)
{
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos)
            return true;
    return false;
}

RendererChoice::Decision RendererChoice::Decide(const std::string& glRenderer, const UserEnvironment& user)
{
    Decision decision;
    if (!ShouldProbe(user) || !IsSoftwareRasteriser(glRenderer))
        return decision;
    decision.softwareRenderer = true;
    decision.framebufferAccelerationOff = !IsSet(user.framebufferAcceleration);
    return decision;
}

std::string RendererChoice::GlRendererOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr)
        return std::string();
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return std::string();
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (window == nullptr || context == nullptr || SDL_GL_MakeCurrent(window, context) != 0)
        return std::string();
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr)
        return std::string();
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}
