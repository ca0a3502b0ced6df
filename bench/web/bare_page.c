// The reference page of the web figures: the least an emscripten WebGL2 page
// does before it shows something. It makes a WebGL2 context on the canvas,
// clears one frame in the browser's first animation frame and records when
// that was (performance.now(), milliseconds since navigation) in
// window.bareFirstFrame, which bench/web/measure reads.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>

static EM_BOOL DrawFirstFrame(double now_ms, void* user_data) {
  (void)user_data;
  glClearColor(0.1f, 0.45f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  EM_ASM({ window.bareFirstFrame = $0; }, now_ms);
  printf("bare page: first frame cleared at %.1f ms\n", now_ms);
  return EM_FALSE;  // one frame only
}

int main(void) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    EM_ASM({ window.bareFirstFrame = -1; });
    printf("bare page: no WebGL2 context (%d)\n", (int)context);
    return 1;
  }
  emscripten_webgl_make_context_current(context);
  emscripten_request_animation_frame(DrawFirstFrame, 0);
  return 0;
}
