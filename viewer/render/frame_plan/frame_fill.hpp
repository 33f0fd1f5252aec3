#pragma once

#include <array>
#include <cstdint>

#include "viewer/camera/camera.hpp"
#include "viewer/scene/instance.hpp"
#include "viewer/scene/scene.hpp"
#include "viewer/scene/shape_meshes.hpp"

namespace zinta {

// What a frame rasterises of the scene, in pixels of the scene image, measured in one view. Every shape lies
// within the box its points reach (its instance's box, unless offsets take them past a thin brick's faces)
// and back faces are culled, so an instance fills at most that box's silhouette: in an orthographic view the
// three faces toward the eye, each foreshortened by how much it faces the camera, clipped to the picture.
class fill_view {
 public:
  fill_view(const matrix4& view_projection, std::uint32_t width, std::uint32_t height);

  // The view's rows as seen from the frame a rotation turns shapes into: what measuring each instance
  // that the rotation turns needs, worked out once for all of them.
  struct turned_rows {
    vec3 x;     // screen x, in clip units per world unit
    vec3 y;     // screen y
    vec3 z;     // depth
    vec3 area;  // x cross y: how much a face turned along an axis shows
  };
  turned_rows turned_by(const quaternion& rotation) const;

  // Pixels `item` fills, turned by the rotation `rows` came from (0 when it lies outside the picture or the
  // depth range), the clip depth of the nearest point of what it draws, and the screen rectangle that holds
  // it (pixels, clipped to the picture). Faces that cross the near or the far plane count only what lies
  // between them, so a box around the eye counts what it draws, not its silhouette.
  struct cover {
    double fill = 0.0;
    float nearest = 1.0f;
    std::array<float, 4> rect{};  // x from, y from, x to, y to
    // Whether its whole box lies in the picture and the depth range: its rectangle then holds the box's
    // outline, not only the part of it drawn.
    bool whole = false;
  };
  cover instance_cover(const instance& item, const turned_rows& rows, const shape_reach& points = {}) const;
  // What of an instance's cover depends on its shape, size and orientation alone, not on where it is:
  // worked out once for a row of instances alike, each then measured by the other instance_cover.
  struct shape_extent {
    vec3 half{};  // half sizes along the axes `rows` were turned into
    double x_reach = 0.0;
    double y_reach = 0.0;
    double depth_reach = 0.0;
    double silhouette = 0.0;
  };
  shape_extent extent_of(const instance& item, const turned_rows& rows, const shape_reach& points = {}) const;
  cover instance_cover(const instance& item, const turned_rows& rows, const shape_extent& extent) const;

  // The same box as the screen sees it: its centre and its half edges along its own three axes, each as
  // pixels across, pixels down and depth.
  struct screen_box {
    std::array<double, 3> centre{};
    std::array<std::array<double, 3>, 3> edges{};
  };
  screen_box box_on_screen(const instance& item, const turned_rows& rows,
                           const shape_reach& points = {}) const;
  // A point of an instance's shape (a corner weight of its half extents and an offset, along its own axes)
  // as the screen sees it from the instance's centre: pixels across, pixels down and depth.
  std::array<double, 3> shape_point(const instance& item, const turned_rows& rows,
                                    const mesh_vertex& point) const;

  // A batch's box, grown by how far its shape reaches past its instances' boxes, in the view: how many
  // pixels of the picture its screen rectangle covers, and the depth of its nearest point (clip depth, 0 at
  // the eye, 1 at the far plane).
  struct box_extent {
    double covered = 0.0;
    float nearest = 0.0f;
  };
  box_extent box(const batch& record, const shape_reach& points = {}) const;

  // At most what an instance fills whose box has half sizes no larger than `half` along the axes `rows`
  // were turned into (the silhouette of that box, at most the picture).
  double fill_bound(const vec3& half, const turned_rows& rows) const;

  double picture() const { return picture_; }
  double width() const { return 2.0 * half_width_; }
  double height() const { return 2.0 * half_height_; }

 private:
  std::array<float, 4> row_x_{};
  std::array<float, 4> row_y_{};
  std::array<float, 4> row_z_{};
  vec3 area_{};

  double silhouette(const vec3& half, const turned_rows& rows) const;
  double half_width_ = 0.0;
  double half_height_ = 0.0;
  double picture_ = 0.0;
};

}  // namespace zinta
