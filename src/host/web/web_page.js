// The page's side of the web host (declared in web_page.h). The canvas shows the screen of
// colour indexes through the palette; the page itself (index.html) learns of console lines
// and of the program's end through Module.onConsoleLine, onConsoleClear and onProgramEnd.
mergeInto(LibraryManager.library, {
  $zompScreen: {
    canvas: null,
    context: null,
    image: null,
    colours: null,   // the palette as RGBA words of the image data
    pixels: 0,       // the screen's colour indexes in the program's memory
    version: 0,      // where the screen's version count is kept
    drawnVersion: -1,
    frame: 0,        // the pending requestAnimationFrame, 0 when none
    arrow: 'default',  // the CSS cursor of the game's arrow
    cursorShown: false,
    framesDrawn: 0,

    draw: function() {
      const version = HEAPU32[zompScreen.version >> 2];
      if (version === zompScreen.drawnVersion) return;
      zompScreen.drawnVersion = version;
      const source = HEAPU8.subarray(zompScreen.pixels, zompScreen.pixels + 640 * 480);
      const target = new Uint32Array(zompScreen.image.data.buffer);
      const colours = zompScreen.colours;
      for (let i = 0; i < source.length; ++i) target[i] = colours[source[i] & 15];
      zompScreen.context.putImageData(zompScreen.image, 0, 0);
      ++zompScreen.framesDrawn;
    },
    onFrame: function() {
      zompScreen.frame = requestAnimationFrame(zompScreen.onFrame);
      zompScreen.draw();
    },
  },

  zomp_web_mount_kept_folder__deps: ['$FS', '$IDBFS'],
  zomp_web_mount_kept_folder: function(path) {
    // Asyncify calls this twice, to start the wait and to take its answer; all the work
    // belongs to the start.
    return Asyncify.handleSleep(wakeUp => {
      const folder = UTF8ToString(path);
      if (!IDBFS.zompKeepsOnlyTheTable) {
        // The pictures lie in the folder too, copied afresh at every start: they are not kept.
        IDBFS.zompKeepsOnlyTheTable = true;
        const localSet = IDBFS.getLocalSet;
        IDBFS.getLocalSet = (mount, callback) => localSet(mount, (error, set) => {
          if (set) {
            for (const entry of Object.keys(set.entries)) {
              if (!entry.toLowerCase().endsWith('/best.dta')) delete set.entries[entry];
            }
          }
          callback(error, set);
        });
      }
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, error => {
        if (error) console.warn('zomp: the kept high-score table could not be read:', error);
        wakeUp(error ? 1 : 0);
      });
    });
  },

  zomp_web_local_milliseconds: function() {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
           now.getMilliseconds();
  },

  zomp_web_show_screen__deps: ['$zompScreen'],
  zomp_web_show_screen: function(pixels, version, palette) {
    const canvas = document.getElementById('screen');
    canvas.width = 640;
    canvas.height = 480;
    zompScreen.canvas = canvas;
    zompScreen.context = canvas.getContext('2d', {alpha: false});
    zompScreen.image = zompScreen.context.createImageData(640, 480);
    const bytes = new Uint8Array(4);
    const word = new Uint32Array(bytes.buffer);
    zompScreen.colours = new Uint32Array(16);
    for (let i = 0; i < 16; ++i) {
      bytes.set([HEAPU8[palette + i * 3], HEAPU8[palette + i * 3 + 1],
                 HEAPU8[palette + i * 3 + 2], 255]);
      zompScreen.colours[i] = word[0];
    }
    zompScreen.pixels = pixels;
    zompScreen.version = version;
    zompScreen.drawnVersion = -1;
    if (!zompScreen.frame) zompScreen.frame = requestAnimationFrame(zompScreen.onFrame);
    Module['zompScreen'] = zompScreen;
  },

  zomp_web_hide_screen__deps: ['$zompScreen'],
  zomp_web_hide_screen: function() {
    if (zompScreen.frame) cancelAnimationFrame(zompScreen.frame);
    zompScreen.frame = 0;
    if (zompScreen.canvas) zompScreen.draw();
  },

  zomp_web_stage: function(width, height, pixelRatio, left, top) {
    const box = document.getElementById('stage').getBoundingClientRect();
    HEAPF64[width >> 3] = box.width;
    HEAPF64[height >> 3] = box.height;
    HEAPF64[pixelRatio >> 3] = window.devicePixelRatio || 1;
    HEAPF64[left >> 3] = box.left;
    HEAPF64[top >> 3] = box.top;
  },

  zomp_web_place_canvas: function(left, top, width, height) {
    const style = document.getElementById('screen').style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  zomp_web_show_cursor__deps: ['$zompScreen'],
  zomp_web_show_cursor: function(visible) {
    zompScreen.cursorShown = !!visible;
    document.getElementById('screen').style.cursor = visible ? zompScreen.arrow : 'none';
  },

  zomp_web_set_arrow__deps: ['$zompScreen'],
  zomp_web_set_arrow: function(rgba, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    context.putImageData(image, 0, 0);
    zompScreen.arrow = `url(${canvas.toDataURL()}) 0 0, default`;
    if (zompScreen.cursorShown) document.getElementById('screen').style.cursor = zompScreen.arrow;
  },

  zomp_web_console_line: function(text) {
    const line = UTF8ToString(text);
    console.log(line);
    if (Module['onConsoleLine']) Module['onConsoleLine'](line);
  },

  zomp_web_console_clear: function() {
    if (Module['onConsoleClear']) Module['onConsoleClear']();
  },

  zomp_web_toggle_fullscreen: function() {
    if (Module['toggleFullscreen']) Module['toggleFullscreen']();
  },

  zomp_web_program_ended: function(code, failure) {
    if (Module['onProgramEnd']) Module['onProgramEnd'](code, UTF8ToString(failure));
  },
});
