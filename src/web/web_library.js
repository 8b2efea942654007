// The page's side of src/web: each call goes to the `page` object the page
// hands the program when it starts it (programs/web/page.js).
mergeInto(LibraryManager.library, {
  webAudioStart: function () {
    return Module['page'].audioStart() ? 1 : 0;
  },
  webAudioPosition: function () {
    return Module['page'].audioPosition() >>> 0;
  },
  webAudioSeek: function (sample) {
    Module['page'].audioSeek(sample >>> 0);
  },
  webAudioSetVolume: function (volume) {
    Module['page'].audioSetVolume(volume);
  },
  webAudioStop: function () {
    Module['page'].audioStop();
  },
  showWebMessage: function (text, caption) {
    Module['page'].message(UTF8ToString(caption), UTF8ToString(text));
  },
  reportWebEnd: function (code) {
    Module['page'].ended(code);
  },
  reportWebCapture: function (error) {
    Module['page'].captured(error ? UTF8ToString(error) : '');
  },
});
