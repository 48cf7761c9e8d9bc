// The page's side of recordings (declared in web_page.h): the kept games offered for download
// as the files the window would have written. The page shows the offer in #kept-games
// (index.html); each link is made at the click, from the file as the program keeps it.
mergeInto(LibraryManager.library, {
  $zompKept__deps: ['$FS'],
  $zompKept: {
    files: ['last-game.zrp', 'best-game.zrp'],  // as the buttons' data-game 0 and 1 name them

    refresh: function() {
      const offer = document.getElementById('kept-games');
      if (!offer) return;
      let any = false;
      for (const button of offer.querySelectorAll('button[data-game]')) {
        const name = UTF8ToString(Module['_zomp_web_kept_game_name'](Number(button.dataset.game)));
        button.hidden = !name;
        button.dataset.file = name;
        any = any || !!name;
      }
      offer.hidden = !any;
    },
    // The kept file's bytes as they are, under the name the program gives them.
    download: function(button) {
      const name = button.dataset.file;
      if (!name) return;
      let bytes;
      try {
        bytes = FS.readFile('/zomp/' + zompKept.files[Number(button.dataset.game)]);
      } catch (error) {
        console.warn('zomp: the kept game cannot be read:', error);
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/gzip'}));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
    },
    listen: function() {
      const offer = document.getElementById('kept-games');
      if (!offer || offer.dataset.listening) return;
      offer.dataset.listening = '1';
      offer.addEventListener('click', event => {
        const button = event.target.closest('button[data-game]');
        if (button) zompKept.download(button);
      });
    },
  },

  zomp_web_games_kept__deps: ['$zompKept'],
  zomp_web_games_kept: function() {
    zompKept.listen();
    zompKept.refresh();
  },
});
