#pragma once

#include <cstdint>
#include <memory>

#include "viewer/camera/camera.hpp"
#include "viewer/render/frame_plan/fill_budget.hpp"

namespace kovel {
class worker_pool;
}

namespace zinta {

// Plans a frame's fill (plan_fill) on a pool of workers as many as the cores the program may run on, and
// keeps the last plan: a frame of the same scene, view, size, budget and capacity takes it as it is.
class fill_planner {
 public:
  fill_planner();
  ~fill_planner();
  fill_planner(const fill_planner&) = delete;
  fill_planner& operator=(const fill_planner&) = delete;

  // `scene` names the scene drawn: a new number for each one uploaded.
  const fill_plan& plan(const draw_list& draws, std::uint64_t scene, const matrix4& view_projection,
                        std::uint32_t width, std::uint32_t height, double budget, std::uint32_t capacity);
  // How many plans were made rather than taken over: the serial number of the last one, 0 before any.
  std::uint64_t plans_made() const { return made_; }
  // Lets go of the last plan and what making it kept.
  void forget();

 private:
  struct inputs {
    std::uint64_t scene = 0;
    matrix4 view_projection{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double budget = 0.0;
    std::uint32_t capacity = 0;
    bool operator==(const inputs&) const = default;
  };
  std::unique_ptr<kovel::worker_pool> pool_;
  bool held_ = false;
  inputs last_;
  fill_plan plan_;
  fill_scratch scratch_;
  std::uint64_t made_ = 0;
};

}  // namespace zinta
