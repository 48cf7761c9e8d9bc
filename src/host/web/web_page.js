// The page's side of the web host (declared in web_page.h). The canvas shows the screen of
// colour indexes through the palette, an area at a time as the host sends them; the pointer,
// the touch bar, the name field and the page's lifecycle go to the host's zomp_web_on_*
// functions. The page itself (index.html) learns of console lines and of the program's end
// through Module.onConsoleLine, onConsoleClear and onProgramEnd, and asks the program to end
// for another tab through Module.handOver.
mergeInto(LibraryManager.library, {
  $zompScreen: {
    canvas: null,
    context: null,
    image: null,     // the whole screen as RGBA, kept for a canvas that has to be drawn anew
    words: null,     // the same as 32-bit words
    colours: null,   // the palette as RGBA words of the image data
    pixels: 0,       // the screen's colour indexes in the program's memory
    factor: 0,       // canvas pixels per screen pixel; 0 until the canvas is laid out
    source: null,    // the screen at 640 x 480, scaled from here when the factor is larger
    sourceContext: null,
    framesDrawn: 0,  // the host's presents so far
    arrow: 'default',  // the CSS cursor of the game's arrow
    cursorShown: false,

    // Colours a rectangle of the screen and puts it on the canvas.
    paint: function(x, y, width, height) {
      const words = zompScreen.words, colours = zompScreen.colours, base = zompScreen.pixels;
      for (let row = y; row < y + height; ++row) {
        for (let at = row * 640 + x, end = at + width; at < end; ++at) {
          words[at] = colours[HEAPU8[base + at] & 15];
        }
      }
      zompScreen.put(x, y, width, height);
    },
    put: function(x, y, width, height) {
      const factor = zompScreen.factor;
      if (factor === 1) {
        zompScreen.context.putImageData(zompScreen.image, 0, 0, x, y, width, height);
        return;
      }
      zompScreen.sourceContext.putImageData(zompScreen.image, 0, 0, x, y, width, height);
      zompScreen.context.drawImage(zompScreen.source, x, y, width, height,
                                   x * factor, y * factor, width * factor, height * factor);
    },
  },

  // The program's pause, which news from the page ends early.
  $zompWait: {
    wakeUp: null,
    timer: 0,
  },

  // How to play by touch (index.html's #touch-help): shown once a visit on a touch screen, as
  // soon as the page knows it is one, and whenever the touch bar's "?" asks; never while a
  // name is typed. The game's clock stands while it shows, and the tap, click or key that
  // closes it is its own: the game never hears of it.
  $zompHelp: {
    panel: null,
    open: false,
    seenKey: 'zomp-touch-help-seen',  // in sessionStorage: the panel has shown in this visit
    closedAt: -Infinity,              // performance.now() of the press that closed it

    seen: function() {
      try {
        return sessionStorage.getItem(zompHelp.seenKey) === '1';
      } catch {
        return false;
      }
    },
    show: function() {
      if (zompHelp.open || zompPage.typing || !zompPage.listening) return;
      zompHelp.open = true;
      zompHelp.panel.hidden = false;
      try {
        sessionStorage.setItem(zompHelp.seenKey, '1');
      } catch {}
      zompPage.report();
    },
    showOnce: function() {
      if (zompPage.touch && !zompHelp.seen()) zompHelp.show();
    },
    hide: function() {
      if (!zompHelp.open) return;
      zompHelp.open = false;
      zompHelp.panel.hidden = true;
      zompPage.report();
    },
    // A press anywhere while the panel shows (before anything else on the page hears it), but
    // on its language switch, which is its own button.
    close: function(event) {
      if (!zompHelp.open) return;
      if (event.target instanceof Element && event.target.closest('.language-switch')) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      zompHelp.closedAt = performance.now();
      zompHelp.hide();
    },
    // The click that follows the closing press, on a key of the touch bar say, is its too.
    swallowClick: function(event) {
      if (performance.now() - zompHelp.closedAt > 1000) return;
      zompHelp.closedAt = -Infinity;
      event.preventDefault();
      event.stopImmediatePropagation();
    },
    listen: function() {
      zompHelp.panel = document.getElementById('touch-help');
      window.addEventListener('pointerdown', zompHelp.close, true);
      // Any key but a modifier or the browser's own (reload, full screen, developer tools).
      window.addEventListener('keydown', event => {
        if (event.ctrlKey || event.metaKey) return;
        if (/^(Shift|Control|Alt|AltGraph|Meta|F5|F11|F12)$/.test(event.key)) return;
        zompHelp.close(event);
      }, true);
      window.addEventListener('click', zompHelp.swallowClick, true);
    },
  },

  // The pointer, the touch bar, the name field and whether the page runs.
  $zompPage__deps: ['$zompHelp'],
  $zompPage: {
    listening: false,
    touch: false,      // touch is in use: the touch bar shows
    flipped: false,    // the direction switch: one finger turns clockwise
    frozen: false,
    held: false,       // back from hidden or frozen, the game waits for the player's tap or key
    note: null,        // what says so over the picture
    typing: false,     // the game is typing a name
    mouseButtons: 0,   // the mouse buttons that went down on the stage
    fingers: null,     // the pointers of the fingers on the stage
    tap: null,         // the latest finger's tap: where, its fingers, whether it is told yet
    field: null,
    composing: false,
    fieldText: '',     // the field's text as last told to the game

    // A second finger this soon after the first makes the tap a two-finger one (fingers that
    // land together are up to 150 ms apart). A finger lifted sooner is a one-finger tap then.
    secondFingerMs: 200,

    call: function(name, ...args) {
      if (zompPage.listening) Module['_' + name](...args);
    },
    buttonBit: function(domButton) {
      return domButton === 0 ? 1 : domButton === 2 ? 2 : domButton === 1 ? 4 : 0;
    },
    useTouch: function() {
      if (zompPage.touch) return;
      zompPage.touch = true;
      document.body.classList.add('touch');
      zompPage.call('zomp_web_on_layout');
    },
    report: function() {
      const shown = document.visibilityState !== 'hidden' && !zompPage.frozen;
      // A player who comes back to the page has the game go on when ready, not at once.
      if (!shown && zompPage.listening && document.body.dataset.graphics === 'on') {
        zompPage.held = true;
      }
      zompPage.note.style.display = shown && zompPage.held ? 'flex' : 'none';
      zompPage.call('zomp_web_on_running', shown && !zompPage.held && !zompHelp.open ? 1 : 0);
    },
    // The tap or key that ends the hold only wakes the game: it is not the game's.
    goOn: function(event) {
      if (!zompPage.held || zompPage.note.style.display === 'none') return;
      event.preventDefault();
      event.stopImmediatePropagation();
      zompPage.held = false;
      zompPage.report();
    },
    makeNote: function() {
      const note = zompPage.note = document.createElement('div');
      note.id = 'held-note';
      note.style.cssText = 'position: absolute; inset: 0; display: none; align-items: center;' +
                           'justify-content: center; background: rgba(0, 0, 0, 0.45);';
      const text = document.createElement('p');
      text.style.cssText = 'margin: 0; padding: 0.6em 1em; background: #000; color: #fff;' +
                           'border: 1px solid #aaa; font: 18px sans-serif; text-align: center;';
      text.innerHTML = '<span lang="ru">Нажмите, чтобы продолжить</span> · ' +
                       '<span lang="en">Tap or press a key to go on</span>';
      note.append(text);
      document.getElementById('stage').append(note);
    },

    onPointerDown: function(event) {
      event.preventDefault();  // no text selection, no focus moved, no scrolling, no zoom
      if (event.pointerType === 'mouse') {
        zompPage.call('zomp_web_on_pointer', event.clientX, event.clientY);
        const bit = zompPage.buttonBit(event.button);
        if (bit && !(zompPage.mouseButtons & bit)) {
          zompPage.mouseButtons |= bit;
          zompPage.call('zomp_web_on_button', bit, 1);
        }
        return;
      }
      zompPage.useTouch();
      zompPage.fingers.add(event.pointerId);
      const tap = zompPage.tap;
      if (tap && !tap.told) {
        tap.ids.push(event.pointerId);
        zompPage.tell(2);
        return;
      }
      // Any other finger is a tap of its own, even while earlier ones are held.
      zompPage.tap = {x: event.clientX, y: event.clientY, ids: [event.pointerId], told: false,
                      timer: setTimeout(() => zompPage.tell(1), zompPage.secondFingerMs)};
    },
    // The tap is a press of the button that one finger or two give: the direction switch
    // swaps them.
    tell: function(fingers) {
      const tap = zompPage.tap;
      if (!tap || tap.told) return;
      clearTimeout(tap.timer);
      tap.told = true;
      const oneFinger = zompPage.flipped ? 2 : 1;
      zompPage.call('zomp_web_on_tap', tap.x, tap.y, fingers === 1 ? oneFinger : 3 - oneFinger);
    },
    onPointerMove: function(event) {
      if (event.pointerType !== 'mouse') return;
      zompPage.call('zomp_web_on_pointer', event.clientX, event.clientY);
      // A button pressed or released while another is held comes as a move.
      const bit = zompPage.buttonBit(event.button);
      if (!bit || !zompPage.mouseButtons) return;
      const down = (event.buttons & bit) !== 0;
      if (down === ((zompPage.mouseButtons & bit) !== 0)) return;
      zompPage.mouseButtons ^= bit;
      zompPage.call('zomp_web_on_button', bit, down ? 1 : 0);
    },
    onPointerUp: function(event) {
      if (event.pointerType === 'mouse') {
        const bit = zompPage.buttonBit(event.button);
        if (!(zompPage.mouseButtons & bit)) return;
        zompPage.mouseButtons &= ~bit;
        zompPage.call('zomp_web_on_button', bit, 0);
        return;
      }
      if (!zompPage.fingers.delete(event.pointerId)) return;
      const tap = zompPage.tap;
      const ofTap = tap && tap.ids.includes(event.pointerId);
      if (ofTap && event.type === 'pointercancel' && !tap.told) {
        clearTimeout(tap.timer);
        zompPage.tap = null;
      } else if (ofTap) {
        zompPage.tell(1);
      }
      if (zompPage.fingers.size) return;
      if (zompPage.tap) zompPage.call('zomp_web_on_lift');
      zompPage.tap = null;
      zompHelp.showOnce();  // a page that has just learnt it is touched
      // A tap at name entry brings the phone's keyboard back: browsers show it only for a
      // focus given from within a touch.
      if (zompPage.typing) zompPage.focusField();
    },

    layout: function() {
      return Module['touchLayout'] || null;
    },
    focusField: function() {
      const field = zompPage.field;
      if (document.activeElement !== field) field.focus({preventScroll: true});
    },
    clearField: function() {
      zompPage.field.value = '';
      zompPage.fieldText = '';
    },
    // What the field's text has gained or lost since the game was last told, as the keys that
    // type it: Backspace for each character gone, then the new ones.
    onFieldInput: function() {
      const before = Array.from(zompPage.fieldText);
      const now = Array.from(zompPage.field.value);
      let same = 0;
      while (same < before.length && same < now.length && before[same] === now[same]) ++same;
      for (let i = same; i < before.length; ++i) zompPage.call('zomp_web_on_bar_key', 3);
      for (let i = same; i < now.length; ++i) {
        zompPage.call('zomp_web_on_character', now[i].codePointAt(0));
      }
      zompPage.fieldText = zompPage.field.value;
    },
    // The name as the game holds it, once it has read every key the field sent: the field
    // shows it (a character the game does not take, or one past its room, goes), though not
    // in the middle of a word the phone's keyboard is composing.
    typedName: '',
    showTypedName: function() {
      const field = zompPage.field, name = zompPage.typedName;
      if (zompPage.composing || field.value === name) return;
      field.value = name;
      zompPage.fieldText = name;
      if (document.activeElement === field) field.setSelectionRange(name.length, name.length);
    },
  },

  zomp_web_mount_kept_folder__deps: ['$FS', '$IDBFS'],
  zomp_web_mount_kept_folder: function(path) {
    // Asyncify calls this twice, to start the wait and to take its answer; all the work
    // belongs to the start.
    return Asyncify.handleSleep(wakeUp => {
      const folder = UTF8ToString(path);
      if (!IDBFS.zompKeepsOnlyTheTable) {
        // The pictures lie in the folder too, copied afresh at every start, and the temporaries
        // of saves: only the table and the kept games are kept.
        IDBFS.zompKeepsOnlyTheTable = true;
        const localSet = IDBFS.getLocalSet;
        IDBFS.getLocalSet = (mount, callback) => localSet(mount, (error, set) => {
          if (set) {
            for (const entry of Object.keys(set.entries)) {
              if (!/\/(best\.dta|last-game\.zrp|best-game\.zrp)$/i.test(entry)) {
                delete set.entries[entry];
              }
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

  zomp_web_listen__deps: ['$zompPage', '$zompHelp'],
  zomp_web_listen: function() {
    zompPage.listening = true;
    zompPage.fingers = new Set();
    const stage = document.getElementById('stage');
    stage.addEventListener('pointerdown', zompPage.onPointerDown);
    window.addEventListener('pointermove', zompPage.onPointerMove);
    window.addEventListener('pointerup', zompPage.onPointerUp);
    window.addEventListener('pointercancel', zompPage.onPointerUp);
    // A long press opens no callout and selects nothing; the right button opens no menu.
    document.getElementById('game').addEventListener('contextmenu', event => event.preventDefault());

    // Touch: where the primary pointer is coarse, or from the first touch on.
    const coarse = matchMedia('(pointer: coarse)');
    if (coarse.matches || document.body.classList.contains('touch')) zompPage.useTouch();
    coarse.addEventListener('change', () => { if (coarse.matches) zompPage.useTouch(); });

    // The touch bar: its keys act as they go down, and keep the name field's focus.
    const bar = document.getElementById('touchbar');
    const direction = document.getElementById('direction');
    const keys = {enter: 0, escape: 1, space: 2};
    bar.addEventListener('pointerdown', event => {
      const button = event.target.closest('button');
      if (!button) return;
      event.preventDefault();
      zompPage.useTouch();
      if (button === direction) {
        zompPage.flipped = !zompPage.flipped;
        direction.textContent = zompPage.flipped ? '↻' : '↺';
        direction.setAttribute('aria-pressed', zompPage.flipped ? 'true' : 'false');
        direction.title = zompPage.flipped ? 'a tap turns a wheel clockwise'
                                           : 'a tap turns a wheel counter-clockwise';
      } else if (button.dataset.key in keys) {
        zompPage.call('zomp_web_on_bar_key', keys[button.dataset.key]);
      } else if (button.id === 'help-key') {
        zompHelp.show();
      }
    });
    bar.addEventListener('click', event => event.preventDefault());

    // The name field: the phone's own keyboard types into it, letter by letter to the game.
    const field = zompPage.field = document.getElementById('name-field');
    field.addEventListener('compositionstart', () => { zompPage.composing = true; });
    field.addEventListener('compositionend', () => {
      zompPage.composing = false;
      zompPage.showTypedName();
    });
    field.addEventListener('input', zompPage.onFieldInput);
    // "Done" or "Go" on a phone's keyboard that sends no Enter key.
    document.getElementById('name-form').addEventListener('submit', event => {
      event.preventDefault();
      zompPage.call('zomp_web_on_bar_key', 0);
    });

    if (typeof ResizeObserver !== 'undefined') {
      new ResizeObserver(() => zompPage.call('zomp_web_on_layout')).observe(stage);
    }
    window.addEventListener('resize', () => zompPage.call('zomp_web_on_layout'));
    // A keyboard that covers the page without making it shorter moves the picture too.
    if (window.visualViewport) {
      visualViewport.addEventListener('resize', () => zompPage.call('zomp_web_on_layout'));
    }

    // The game's clock stands while the page is hidden or frozen, and after that until the
    // player taps, clicks or presses a key (before anything else on the page hears it).
    zompPage.makeNote();
    window.addEventListener('pointerdown', zompPage.goOn, true);
    window.addEventListener('keydown', zompPage.goOn, true);
    zompHelp.listen();
    document.addEventListener('visibilitychange', zompPage.report);
    document.addEventListener('freeze', () => { zompPage.frozen = true; zompPage.report(); });
    document.addEventListener('resume', () => { zompPage.frozen = false; zompPage.report(); });
    window.addEventListener('pagehide', event => {
      if (!event.persisted) return;
      zompPage.frozen = true;
      zompPage.report();
    });
    window.addEventListener('pageshow', event => {
      if (!event.persisted) return;
      zompPage.frozen = false;
      zompPage.report();
    });
    zompPage.report();
    zompHelp.showOnce();

    // Another tab takes the game over (one_game.js): asked now, or while the program loaded.
    Module['handOver'] = () => zompPage.call('zomp_web_on_hand_over');
    if (Module['handOverAsked']) Module['handOver']();
  },

  zomp_web_wait__deps: ['$zompWait'],
  zomp_web_wait: function(milliseconds) {
    return Asyncify.handleSleep(wakeUp => {
      zompWait.wakeUp = wakeUp;
      if (milliseconds < 0) return;
      zompWait.timer = setTimeout(() => {
        if (zompWait.wakeUp !== wakeUp) return;
        zompWait.wakeUp = null;
        wakeUp(0);
      }, Math.ceil(milliseconds));
    });
  },

  zomp_web_wake__deps: ['$zompWait'],
  zomp_web_wake: function() {
    const wakeUp = zompWait.wakeUp;
    if (!wakeUp) return;
    zompWait.wakeUp = null;
    clearTimeout(zompWait.timer);
    // Not from here: the program's code that told of the news is still running.
    queueMicrotask(() => wakeUp(1));
  },

  zomp_web_show_screen__deps: ['$zompScreen'],
  zomp_web_show_screen: function(pixels, palette) {
    const canvas = document.getElementById('screen');
    zompScreen.canvas = canvas;
    zompScreen.context = canvas.getContext('2d', {alpha: false});
    zompScreen.image = zompScreen.context.createImageData(640, 480);
    zompScreen.words = new Uint32Array(zompScreen.image.data.buffer);
    const bytes = new Uint8Array(4);
    const word = new Uint32Array(bytes.buffer);
    zompScreen.colours = new Uint32Array(16);
    for (let i = 0; i < 16; ++i) {
      bytes.set([HEAPU8[palette + i * 3], HEAPU8[palette + i * 3 + 1],
                 HEAPU8[palette + i * 3 + 2], 255]);
      zompScreen.colours[i] = word[0];
    }
    zompScreen.words.fill(zompScreen.colours[0]);
    zompScreen.pixels = pixels;
    zompScreen.factor = 0;  // the layout that follows sizes the canvas and draws it
    document.body.dataset.graphics = 'on';
    Module['zompScreen'] = zompScreen;
  },

  zomp_web_present__deps: ['$zompScreen'],
  zomp_web_present: function(rectangles, count) {
    if (!zompScreen.factor) return;
    for (let i = 0, at = rectangles >> 2; i < count; ++i, at += 4) {
      zompScreen.paint(HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    }
    ++zompScreen.framesDrawn;
  },

  zomp_web_hide_screen__deps: ['$zompScreen'],
  zomp_web_hide_screen: function() {
    delete document.body.dataset.graphics;
  },

  // The picture fills the stage, or keeps to whole factors where the player chose that (F10):
  // the choice is kept for the page's address, as the window keeps its own.
  $zompScaling: {
    keptAs: 'zomp-scaling',
    wholeFactorsOnly: null,  // read at the first layout
    read: function() {
      if (zompScaling.wholeFactorsOnly === null) {
        try {
          zompScaling.wholeFactorsOnly = localStorage.getItem(zompScaling.keptAs) === 'whole';
        } catch {
          zompScaling.wholeFactorsOnly = false;  // a browser that keeps nothing for the page
        }
      }
      return zompScaling.wholeFactorsOnly;
    },
    toggle: function() {
      zompScaling.wholeFactorsOnly = !zompScaling.read();
      try {
        if (zompScaling.wholeFactorsOnly) {
          localStorage.setItem(zompScaling.keptAs, 'whole');
        } else {
          localStorage.removeItem(zompScaling.keptAs);
        }
      } catch {}
    },
  },

  zomp_web_toggle_scaling__deps: ['$zompScaling'],
  zomp_web_toggle_scaling: function() {
    zompScaling.toggle();
  },

  zomp_web_stage__deps: ['$zompScaling'],
  zomp_web_stage: function(width, height, pixelRatio, left, top, fill) {
    const box = document.getElementById('stage').getBoundingClientRect();
    const layout = zompPage.layout();
    const size = layout ? layout.stageSize(box) : box;
    HEAPF64[width >> 3] = size.width;
    HEAPF64[height >> 3] = size.height;
    HEAPF64[pixelRatio >> 3] = window.devicePixelRatio || 1;
    HEAPF64[left >> 3] = box.left;
    HEAPF64[top >> 3] = box.top;
    HEAP32[fill >> 2] = zompScaling.read() ? 0 : 1;
  },

  zomp_web_place_canvas__deps: ['$zompScreen', '$zompPage'],
  zomp_web_place_canvas: function(left, top, width, height, factor, smooth) {
    const canvas = document.getElementById('screen');
    const style = canvas.style;
    const layout = zompPage.layout();
    if (layout) {
      top = layout.placePicture(top, height);
      layout.offerTurn();
    }
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    // Square pixels, or the next whole factor scaled down smoothly.
    canvas.classList.toggle('smooth', !!smooth);
    if (!zompScreen.context || factor === zompScreen.factor) return;
    zompScreen.factor = factor;
    canvas.width = 640 * factor;
    canvas.height = 480 * factor;
    zompScreen.context.imageSmoothingEnabled = false;
    if (factor > 1 && !zompScreen.source) {
      zompScreen.source = document.createElement('canvas');
      zompScreen.source.width = 640;
      zompScreen.source.height = 480;
      zompScreen.sourceContext = zompScreen.source.getContext('2d');
    }
    zompScreen.put(0, 0, 640, 480);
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

  zomp_web_name_entry__deps: ['$zompPage', '$zompHelp'],
  zomp_web_name_entry: function(typing) {
    if (typing) zompHelp.hide();  // the name stays in view
    zompPage.typing = !!typing;
    document.body.classList.toggle('typing', zompPage.typing);
    const field = zompPage.field;
    const layout = zompPage.layout();
    if (layout) {
      layout.nameEntry(zompPage.typing);
      zompPage.call('zomp_web_on_layout');  // the picture as the layout has it now
    }
    if (zompPage.typing) {
      zompPage.clearField();
      zompPage.typedName = '';
      if (zompPage.touch) zompPage.focusField();
    } else if (document.activeElement === field) {
      field.blur();
    }
  },

  zomp_web_name_row__deps: ['$zompPage'],
  zomp_web_name_row: function(top, bottom) {
    const layout = zompPage.layout();
    if (layout) layout.nameRow(top, bottom);
  },

  zomp_web_typed_name__deps: ['$zompPage'],
  zomp_web_typed_name: function(name) {
    zompPage.typedName = UTF8ToString(name);
    zompPage.showTypedName();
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

  // The page's language switch (index.html's pageLanguage) shows the game's language, and
  // starts the program again at once where that loses nothing.
  zomp_web_language: function(name) {
    if (Module['onLanguage']) Module['onLanguage'](UTF8ToString(name));
  },
  zomp_web_switch_free: function(free) {
    if (Module['onSwitchFree']) Module['onSwitchFree'](!!free);
  },
  zomp_web_program_ended__deps: ['$zompPage', '$zompHelp'],
  zomp_web_program_ended: function(code, failure) {
    if (Module['onSwitchFree']) Module['onSwitchFree'](true);  // the game is over and saved
    zompPage.listening = false;  // the program hears nothing more
    zompHelp.hide();
    zompPage.held = false;
    if (zompPage.note) zompPage.note.style.display = 'none';
    if (Module['onProgramEnd']) Module['onProgramEnd'](code, UTF8ToString(failure));
  },
});
