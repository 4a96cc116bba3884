/*
 * The dictionary plug-in of Folivo2.
 *
 * A plug-in shows the meaning of a word that the reader has selected. It is a shared object named
 * QDictionary.so in the program folder, the folder of the folivo2 executable; no other folder is
 * searched. The reader loads it at the first look-up with the dictionary "QDictionary Mobile" and
 * keeps it loaded until it ends. All calls come from the reader's interface thread, one at a time.
 *
 * The plug-in exports these functions with C linkage:
 *
 *   int init(void);
 *     Called once after loading. Non-zero when the plug-in is ready. On 0 the reader calls unload,
 *     when there is one, unloads the library and tries again at the next look-up. Required.
 *
 *   void translate(const uint16_t* word, const FolivoTranslateRequest* request);
 *     Shows the word: UTF-16 in the host's byte order, ended by a 0 unit, without blanks or
 *     punctuation at either end. Both pointers are valid only during the call. The reader waits
 *     for the call to return, and uses nothing that it returns.
 *
 *   void settings(void);
 *     Reserved for the plug-in's own settings; the reader does not call it.
 *
 *   void unload(void);
 *     Called before the library is unloaded. Optional.
 *
 * The word has been put on the clipboard before translate is called.
 */
#ifndef FOLIVO_DICTIONARY_PLUGIN_API_H
#define FOLIVO_DICTIONARY_PLUGIN_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FOLIVO_TRANSLATE_REQUEST_SIZE 1096
#define FOLIVO_TRANSLATE_REQUEST_VERSION 2000
#define FOLIVO_FACE_UNITS 260

/* A C header, so plug-ins may be written in C. NOLINTBEGIN(modernize-use-using) */

/* All numbers are little-endian. Colours are 0x00BBGGRR. */
typedef struct FolivoTranslateRequest {
  uint32_t size;            /* FOLIVO_TRANSLATE_REQUEST_SIZE */
  uint32_t version;         /* FOLIVO_TRANSLATE_REQUEST_VERSION */
  int32_t rotation;         /* of the page, in tenths of a degree: 0, 900, 1800 or 2700 */
  uint32_t ownerWindow;     /* the reader's window, or 0 when it cannot be named */
  int32_t tapX, tapY;       /* where the word was tapped, on the page; -1 when it was chosen by keys */
  int32_t popupX, popupY;   /* the same point, where a pop-up may stand */
  uint32_t popupBackground; /* the page's background moved a quarter of the way to the text colour */
  uint32_t textColour;      /* of the page */
  uint16_t face[FOLIVO_FACE_UNITS]; /* the face of the book's main text, UTF-16 ended by a 0 unit */
  int32_t faceSize;                 /* its size in points */
  int32_t hasPopupFont;             /* 1: the next two fields hold the font of a pop-up */
  uint16_t popupFace[FOLIVO_FACE_UNITS];
  int32_t popupFaceSize;
  int32_t reserved; /* 0 */
} FolivoTranslateRequest;

typedef int FolivoDictionaryInit(void);
typedef void FolivoDictionaryTranslate(const uint16_t* word, const FolivoTranslateRequest* request);
typedef void FolivoDictionarySettings(void);
typedef void FolivoDictionaryUnload(void);
/* NOLINTEND(modernize-use-using) */

#ifdef __cplusplus
}
#endif

#endif
