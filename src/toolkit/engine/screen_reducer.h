#pragma once

#include <vector>

/// Lowers the screen's resolution for the length of a play, keeping its aspect ratio.
namespace Ext::Quelt3D::ScreenReducer {

class ResolutionInfo {
public:
    ResolutionInfo(int width, int height) : w_(width), h_(height) {}

    int Width() const { return w_; }
    int Height() const { return h_; }
    double AspectRatio() const { return static_cast<double>(w_) / h_; }
    /// The number of pixels.
    int Magnitude() const { return w_ * h_; }

private:
    int w_, h_;
};

/// The resolutions to choose from, which the application fills in.
std::vector<ResolutionInfo>& Resolutions();

/// Records the screen's present size as the system's, on the first call only.
void InitOnetime();
bool IsInited();

int SystemWidth();
void SetSystemWidth(int width);
int SystemHeight();
void SetSystemHeight(int height);

/// Does nothing for an entry that has no fewer pixels than the system's size, and warns for a bad index.
void Apply(int idx);
void Restore();

void LogCurrentScreen();

}  // namespace Ext::Quelt3D::ScreenReducer
