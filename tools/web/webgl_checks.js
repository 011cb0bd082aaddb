// WebGL's framebuffer status query waits for the GPU to finish everything
// queued before it. SDL's GLES2 renderer asks after each switch to a texture
// target (the light pass switches every frame), so a frame stalls on it
// several times. A texture's completeness cannot change once it has been
// found complete (textures keep their size and format, and ids are never
// reused), so each texture is asked about once; an incomplete one every time.
mergeInto(LibraryManager.library, {
  $roomsFramebuffers: { attached: 0, complete: {} },

  emscripten_glFramebufferTexture2D__deps: ['$GL', '$roomsFramebuffers'],
  emscripten_glFramebufferTexture2D__sig: 'viiiii',
  emscripten_glFramebufferTexture2D: function(target, attachment, textarget, texture, level) {
    GLctx.framebufferTexture2D(target, attachment, textarget, GL.textures[texture], level);
    roomsFramebuffers.attached = texture;
  },

  emscripten_glCheckFramebufferStatus__deps: ['$GL', '$roomsFramebuffers'],
  emscripten_glCheckFramebufferStatus__sig: 'ii',
  emscripten_glCheckFramebufferStatus: function(target) {
    var texture = roomsFramebuffers.attached;
    if (texture && roomsFramebuffers.complete[texture]) return 0x8CD5; // GL_FRAMEBUFFER_COMPLETE
    var status = GLctx.checkFramebufferStatus(target);
    if (texture && status == 0x8CD5) roomsFramebuffers.complete[texture] = true;
    return status;
  },
});
