// One game a browser: two tabs of the page would each load the high-score table at their start
// and write their own over the other's, so that a name typed in one is lost when the other
// saves. The game is a Web Lock of the page's origin, which the tab that plays holds while its
// program runs. A tab that opens while another holds it says so, and offers to take the game
// over: it asks the other tab on a BroadcastChannel, that tab's program saves and ends, as a
// closed window does, and lets go; only then does this one load the kept table and start. A tab
// closed, crashed or discarded lets go by itself. A frozen tab hears the question once it runs
// again; until then the asking one waits, and starts nothing. Without Web Locks (an old
// browser, a page not served over HTTPS or from the machine itself) every tab plays as it
// always did.
'use strict';
const oneGame = {
  lockName: 'zomp-game',
  askFor: 'hand over',       // the question on the channel
  takeAtStart: 'zomp-take',  // sessionStorage: this tab takes the game over once reloaded
  channel: null,
  letGoOfLock: null,  // set while this tab holds the lock
  waiting: null,      // the AbortController of a take-over that waits for the lock
  handlers: null,

  supported() {
    return typeof navigator.locks?.request === 'function' && typeof BroadcastChannel === 'function';
  },

  // `ours()` once this tab holds the game (at once without Web Locks), `elsewhere()` when
  // another tab holds it, `waiting()` while it is handed over to this one, and `asked()` when,
  // holding it, another tab asks for it.
  start(handlers) {
    this.handlers = handlers;
    if (!this.supported()) {
      handlers.ours();
      return;
    }
    this.channel = new BroadcastChannel(this.lockName);
    this.channel.onmessage = event => {
      if (event.data !== this.askFor) return;
      if (this.letGoOfLock) {
        handlers.asked();
      } else if (this.waiting) {
        // A later tab asks too: the game goes to the tab the player chose last.
        this.waiting.abort();
        this.waiting = null;
        handlers.elsewhere();
      }
    };
    if (this.takenAtStart()) {
      this.takeOver();
      return;
    }
    this.hold({ifAvailable: true}, handlers.elsewhere);
  },

  // Whether this tab was reloaded to take the game over; asked once. A browser that keeps no
  // storage for the page (sessionStorage refused) only reloads.
  takenAtStart() {
    try {
      const asked = sessionStorage.getItem(this.takeAtStart) !== null;
      sessionStorage.removeItem(this.takeAtStart);
      return asked;
    } catch {
      return false;
    }
  },

  // Asks the tab that plays to save and stop, and starts once it has let go.
  takeOver() {
    if (this.letGoOfLock || this.waiting) return;
    this.waiting = new AbortController();
    this.handlers.waiting();
    this.channel.postMessage(this.askFor);
    this.hold({signal: this.waiting.signal}, () => {});
  },

  // The same once this tab has been reloaded: its program, once ended, starts no more.
  takeOverAfterReload() {
    try {
      sessionStorage.setItem(this.takeAtStart, '1');
    } catch {
      // the reloaded tab offers to take the game over, as a new one does
    }
    location.reload();
  },

  hold(options, otherwise) {
    navigator.locks.request(this.lockName, options, lock => {
      if (!lock) {
        otherwise();
        return undefined;
      }
      this.waiting = null;
      const held = new Promise(resolve => { this.letGoOfLock = resolve; });
      this.handlers.ours();
      return held;
    }).catch(error => {
      if (error.name === 'AbortError' || this.letGoOfLock) return;
      console.warn('zomp: the game cannot be held, and plays as in a browser without locks:', error);
      this.waiting = null;
      this.handlers.ours();
    });
  },

  // The program has ended, its table saved: another tab may have the game.
  letGo() {
    const letGo = this.letGoOfLock;
    this.letGoOfLock = null;
    if (letGo) letGo();
  },
};
