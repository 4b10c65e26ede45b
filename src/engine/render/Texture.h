/// Pictures for the GPU. They are made without a GL context, and uploaded when first drawn. In every texture, drawn
/// ones too, (0, 0) is the top left corner. How one is sampled is up to the shader.
#pragma once

#include <functional>

#include "base/Bitmap.h"
#include "base/Object.h"
#include "engine/render/gpu/GlName.h"

namespace vx {

struct AssetFile;

class Texture : public Object {
public:
    static constexpr std::string_view Extension = ".png";
    /// "picture.png#premultiplied" multiplies the colours by their alpha.
    static Ref<Texture> Load(const AssetFile& file);
    static Ref<Texture> Create(Bitmap bitmap);
    /// One byte a pixel, which a shader reads as red; undefined until `UpdateRows` fills it.
    static Ref<Texture> CreateMask(int width, int height);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    virtual Bitmap ReadPixels();
    /// Replaces whole rows of a mask.
    void UpdateRows(int firstRow, ByteView rows);

    /// For the drawing code. As a cube, the picture is six square faces from top to bottom: +x -x +y -y +z -z.
    virtual void Bind(bool asCube, bool withMipmaps);

protected:
    std::string name;
    int width = 0;
    int height = 0;
    GlName flat{GlName::Kind::Texture};
    bool flatHasMipmaps = false;

private:
    void Upload(bool asCube);

    std::function<Bitmap()> source;
    GlName cube{GlName::Kind::Texture};
    bool cubeHasMipmaps = false;
};

struct TargetFormat {
    bool Depth = false;
    int Samples = 1;

    bool operator==(const TargetFormat&) const = default;
};

/// A texture that cameras and blits draw into.
class RenderTexture final : public Texture {
public:
    static Ref<RenderTexture> Create(int width, int height, TargetFormat format = {});
    /// One from a pool, with any contents; it goes back by itself when the last reference is dropped.
    static Ref<RenderTexture> Borrow(int width, int height, TargetFormat format = {});
    /// Frees the pooled textures that have not been borrowed for a while. Called once a frame.
    static void TrimPool();

    const TargetFormat& Format() const { return format; }
    Bitmap ReadPixels() override;

    void Bind(bool asCube, bool withMipmaps) override;
    void BindAsTarget();

private:
    void Allocate();
    void Resolve();

    TargetFormat format;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName sampledFramebuffer{GlName::Kind::Framebuffer};
    GlName sampledColor{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
    bool isResolved = true;
    int idleFrames = 0;
};

}  // namespace vx
