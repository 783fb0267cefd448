// Emscripten asks for sound at the start of a touch, and only once; page.js asks whenever a browser might say yes.
Module["resumeSound"] = function () {
  var context = AL.currentCtx && AL.currentCtx.audioCtx;
  if (context && context.state !== "running") context.resume();
};
