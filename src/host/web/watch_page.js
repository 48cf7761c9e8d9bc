// The page's side of watching a recording (declared in watch_page.h). A recording comes by a
// link, ?replay=URL, fetched only from the page's own origin, or from a file opened with the
// button of #watch-open or dropped onto the page. It lands in memory (watch.zrp), never in the
// folder the browser keeps; the program replays it and the bar #watch-bar (index.html) holds
// its controls. Closing the replay, or its end, loads the page again without the link: the
// game as it was.
mergeInto(LibraryManager.library, {
  $zompWatch__deps: ['$FS', '$zompScreen'],
  $zompWatch: {
    file: '/watch.zrp',
    cap: 64 * 1024 * 1024,  // as the reader's: a larger recording is refused unread
    linkAsked: false,
    fileWaiting: false,
    session: false,  // a recording is watched (or was refused) in this run of the program
    refused: false,
    phases: ['before', 'playing', 'paused', 'toNextGame', 'toEnd', 'finished', 'astray'],

    // The page's note, in the game's Russian with the English beside it, and a way back.
    tell: function(russian, english, detail) {
      zompWatch.refused = true;
      document.body.classList.remove('watching');
      if (typeof page !== 'undefined' && page.note) {
        page.note('watch-refused', russian, english);
        page.noteAction = zompWatch.back;  // Enter
        if (detail) {
          const pre = document.createElement('pre');
          pre.textContent = detail;
          page.message.append(pre);
        }
        const back = document.createElement('button');
        back.type = 'button';
        back.id = 'watch-back';
        back.textContent = 'К игре · Back to the game';
        back.addEventListener('pointerdown', zompWatch.back);
        back.addEventListener('click', zompWatch.back);
        page.message.append(back);
      } else {
        console.warn('zomp:', english, detail || '');
      }
    },
    tooLarge: function() {
      zompWatch.tell('Запись больше 64 МиБ и не открыта.',
                     'The recording is over 64 MiB and was not opened.');
    },
    back: function() {
      const url = new URL(location.href);
      url.searchParams.delete('replay');
      location.replace(url.href);
    },

    // The link's recording: of this origin only, fetched as a plain request; never more than
    // the cap is read.
    fetchLink: async function(link) {
      let url;
      try {
        url = new URL(link, location.href);
      } catch (error) {
        url = null;
      }
      if (!url || url.origin !== location.origin) {
        zompWatch.tell('Ссылка ведёт на другой сайт: запись не загружена.',
                       'The link points to another site: the recording was not fetched.', link);
        return -1;
      }
      try {
        const response = await fetch(url.href, {credentials: 'same-origin'});
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        if (Number(response.headers.get('Content-Length')) > zompWatch.cap) {
          if (response.body) response.body.cancel();
          zompWatch.tooLarge();
          return -1;
        }
        const parts = [];
        let size = 0;
        const reader = response.body.getReader();
        for (;;) {
          const {done, value} = await reader.read();
          if (done) break;
          size += value.length;
          if (size > zompWatch.cap) {
            reader.cancel();
            zompWatch.tooLarge();
            return -1;
          }
          parts.push(value);
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
          bytes.set(part, at);
          at += part.length;
        }
        FS.writeFile(zompWatch.file, bytes);
        return 1;
      } catch (error) {
        zompWatch.tell('Запись не загрузилась.', 'The recording could not be fetched.',
                       String(error.message || error));
        return -1;
      }
    },

    // A file opened or dropped: its size is looked at before a byte of it is read.
    open: async function(file) {
      if (!file) return;
      if (file.size > zompWatch.cap) {
        zompWatch.tooLarge();
        return;
      }
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        zompWatch.tell('Файл не читается.', 'The file cannot be read.', String(error));
        return;
      }
      FS.writeFile(zompWatch.file, bytes);
      zompWatch.fileWaiting = true;
      Module['_zomp_web_on_watch_file']();
    },

    listen: function() {
      if (zompWatch.listening) return;
      zompWatch.listening = true;
      const picker = document.getElementById('watch-file');
      if (picker) {
        picker.addEventListener('change', () => {
          zompWatch.open(picker.files[0]);
          picker.value = '';
        });
      }
      document.addEventListener('dragover', event => {
        if (event.dataTransfer && event.dataTransfer.types.includes('Files')) event.preventDefault();
      });
      document.addEventListener('drop', event => {
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (!file) return;
        event.preventDefault();
        zompWatch.open(file);
      });
      const bar = document.getElementById('watch-bar');
      if (bar) {
        // The controls act as they go down, as the touch bar's keys do.
        bar.addEventListener('pointerdown', event => {
          const button = event.target.closest('button[data-key]');
          if (!button || event.button > 0) return;
          event.preventDefault();
          Module['_zomp_web_on_watch_key'](Number(button.dataset.key));
        });
      }
      // The program's end after a replay, or after a recording refused: back to the game,
      // unless the page says why it showed none.
      const ended = Module['onProgramEnd'];
      Module['onProgramEnd'] = (code, failure) => {
        if (!zompWatch.session) return ended && ended(code, failure);
        if (!zompWatch.refused) zompWatch.back();
      };
    },
  },

  zomp_web_watch_wanted__deps: ['$zompWatch'],
  zomp_web_watch_wanted: function() {
    return Asyncify.handleSleep(wakeUp => {
      zompWatch.listen();
      const link = new URLSearchParams(location.search).get('replay');
      if (link !== null && !zompWatch.linkAsked) {
        zompWatch.linkAsked = true;
        zompWatch.session = true;
        zompWatch.fetchLink(link).then(wakeUp);
        return;
      }
      const waiting = zompWatch.fileWaiting;
      zompWatch.fileWaiting = false;
      if (waiting) {
        zompWatch.session = true;
        zompWatch.refused = false;
      }
      wakeUp(waiting ? 1 : 0);
    });
  },

  zomp_web_watch_state__deps: ['$zompWatch'],
  zomp_web_watch_state: function(phase, speed, problem) {
    const bar = document.getElementById('watch-bar');
    document.body.classList.add('watching');
    const name = zompWatch.phases[phase] || 'playing';
    document.body.dataset.watch = name;
    if (bar) {
      bar.dataset.speed = String(speed);
      const shown = bar.querySelector('#watch-speed');
      if (shown) shown.textContent = (speed === 0.5 ? '½' : String(speed)) + '×';
    }
    if (name === 'astray') {
      zompWatch.tell('Повтор пошёл не так, как записано.',
                     'The replay went another way than recorded.', UTF8ToString(problem));
    }
  },

  zomp_web_watch_pointer__deps: ['$zompWatch', '$zompScreen'],
  zomp_web_watch_pointer: function(x, y) {
    const arrow = document.getElementById('watch-pointer');
    const canvas = document.getElementById('screen');
    if (!arrow || !canvas) return;
    const box = canvas.getBoundingClientRect(), stage = canvas.parentElement.getBoundingClientRect();
    if (zompScreen.arrow) arrow.style.backgroundImage = zompScreen.arrow.split(' ')[0];
    arrow.style.left = `${box.left - stage.left + x * box.width / 640}px`;
    arrow.style.top = `${box.top - stage.top + y * box.height / 480}px`;
    arrow.hidden = false;
  },

  zomp_web_watch_refused__deps: ['$zompWatch'],
  zomp_web_watch_refused: function(why, detail) {
    if (why === 2) {
      zompWatch.tell('Запись сделана с другими картинками, которых у этой страницы нет.',
                     'The recording was made with other pictures, which this page does not have.',
                     UTF8ToString(detail));
    } else {
      zompWatch.tell('Запись повреждена и не читается.',
                     'The recording is damaged and cannot be read.', UTF8ToString(detail));
    }
  },
});
