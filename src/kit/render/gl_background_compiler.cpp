/*
 * Spreads jobs over worker threads, each with its own EGL context sharing objects with the
 * caller's. The constructor deals out the jobs, creates the contexts and starts the threads; Wait
 * joins them, destroys the contexts and runs on the calling thread whatever a worker could not. A
 * worker's ran flag decides between the two, so each job runs once either way.
 */
#include "kit/render/gl_background_compiler.h"
#include "kit/log/log.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace kit {
namespace {

// The extension list is one string separated by spaces, so a bare substring search would also
// accept a longer name that merely contains this one. A hit counts when it is bounded on both
// sides by a space or an end of the string.
bool HasExtension(EGLDisplay display, const char* name) {
  const char* all = eglQueryString(display, EGL_EXTENSIONS);
  if (!all) return false;
  std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + n, name))
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace

struct GlBackgroundCompiler::Impl {
  struct Worker {
    std::vector<Job> jobs;
    EGLContext context = EGL_NO_CONTEXT;
    std::thread thread;
    bool ran = false;  // written by the thread, read after the join
  };
  EGLDisplay display = EGL_NO_DISPLAY;
  std::vector<Worker> workers;
  bool parallel = false;
  bool waited = false;

  // A context sharing with the current one, in the current one's
  // configuration; EGL_NO_CONTEXT where the display cannot have one.
  EGLContext SharedContext() const {
    EGLContext current = eglGetCurrentContext();
    EGLint id = 0, count = 0;
    EGLConfig config = nullptr;
    if (!eglQueryContext(display, current, EGL_CONFIG_ID, &id)) return EGL_NO_CONTEXT;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1) return EGL_NO_CONTEXT;
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    return eglCreateContext(display, config, current, attributes);
  }

  void Run(Worker& w) {
    // The bound API is state of each thread, so the constructor's check on the calling thread says
    // nothing about this one.
    eglBindAPI(EGL_OPENGL_ES_API);
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, w.context)) {
      for (Job& job : w.jobs) job();
      glFinish();  // its programs' code exists before anyone waits on it
      // The context is let go here so that Wait can destroy it at once after the join; a context
      // still current on a thread would linger.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      w.ran = true;
    }
    eglReleaseThread();
  }
};

GlBackgroundCompiler::GlBackgroundCompiler(std::vector<Job> jobs, int threads) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.workers.resize(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(jobs.size(), 1)));
  // Dealt out in turn: five jobs on two workers give jobs 0, 2, 4 to the first and 1, 3 to the
  // second. The worker list must not be resized after this, because the threads hold references
  // into it.
  for (std::size_t i = 0; i < jobs.size(); ++i) m.workers[i % m.workers.size()].jobs.push_back(std::move(jobs[i]));
  m.display = eglGetCurrentDisplay();
  bool possible = m.display != EGL_NO_DISPLAY && eglGetCurrentContext() != EGL_NO_CONTEXT &&
                  eglQueryAPI() == EGL_OPENGL_ES_API && HasExtension(m.display, "EGL_KHR_surfaceless_context");
  if (!possible) return;
  // Contexts are created on the calling thread, since SharedContext reads the context current
  // there. After the first failure the remaining workers keep no context, and Wait runs their
  // jobs.
  for (Impl::Worker& w : m.workers) {
    w.context = m.SharedContext();
    if (w.context == EGL_NO_CONTEXT) break;
  }
  for (Impl::Worker& w : m.workers) {
    if (w.context == EGL_NO_CONTEXT) continue;
    w.thread = std::thread([&m, &w] { m.Run(w); });
    m.parallel = true;
  }
}

GlBackgroundCompiler::~GlBackgroundCompiler() { Wait(); }

bool GlBackgroundCompiler::Parallel() const { return impl_->parallel; }

void GlBackgroundCompiler::Wait() {
  Impl& m = *impl_;
  if (m.waited) return;
  m.waited = true;
  int inline_jobs = 0;
  for (Impl::Worker& w : m.workers) {
    if (w.thread.joinable()) w.thread.join();
    if (w.context != EGL_NO_CONTEXT) eglDestroyContext(m.display, w.context);
    // Also covers a thread that started but could not make its context current: it ran none of its
    // jobs, so nothing is repeated here.
    if (!w.ran) {
      for (Job& job : w.jobs) job();
      inline_jobs += static_cast<int>(w.jobs.size());
    }
  }
  // Each thread's allocations went to an allocator arena of its own; what
  // they freed goes back to the system instead of staying in private memory.
  if (m.parallel) malloc_trim(0);
  // Jobs run here without any thread having started are the expected serial route and go
  // unreported; a mix of both is worth a warning.
  if (m.parallel && inline_jobs > 0)
    kit::log::Warning("render: %d shader jobs could not have a context of their own", inline_jobs);
}

}  // namespace kit
