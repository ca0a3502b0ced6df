#pragma once
// Runs jobs on threads of their own, each with an OpenGL ES context that
// shares objects (programs, buffers, textures) with the context that is
// current when the compiler is made. The renderer links its programs there
// and draws once with each, so that a software rasteriser's code generation
// for those draws (tens of milliseconds each, far more than the rest of a
// start-up) runs beside the scene's set-up and beside each other instead of
// one after the other in the first frame.
//
// Where no such context can be had (the current context is not an EGL one,
// or the display cannot bind a context without a surface), each job runs
// on the calling thread inside Wait() instead: the same work, in series.
//
// Lifetime: made, waited for and destroyed on the thread whose context is
// current at construction, with that context current; destroyed before it.
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class GlBackgroundCompiler {
 public:
  using Job = std::function<void()>;

  // The jobs are shared out over `threads` threads (at least one, at most
  // one per job), each running its share in order.
  GlBackgroundCompiler(std::vector<Job> jobs, int threads);
  ~GlBackgroundCompiler();  // waits
  GlBackgroundCompiler(const GlBackgroundCompiler&) = delete;
  GlBackgroundCompiler& operator=(const GlBackgroundCompiler&) = delete;

  // Returns once every job has run (their GL work finished); what they made
  // is then usable on the calling thread's context. Later calls return at once.
  void Wait();
  // Whether the jobs were given threads (false: they run inside Wait()).
  bool Parallel() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
