/*
 * Gives the interface its wording as compile-time constants, so that code refers to a text by name
 * and holds no copy of it. The views point at string literals, which live as long as the program,
 * and may be kept or handed on freely. Texts with placeholders go through Format() with arguments
 * of the right kind and order: CurrentPositionFormat takes two integers and then a floating-point
 * number, so 120, 480 and 25.0 give "120/480, 25.00%" on its second line. ProgramVersion() is
 * defined in the .cpp, so a new version number does not touch the code that includes this header.
 */
#pragma once

#include "base/text.h"

namespace folivo {

// Every caption, label and message of the interface. A text is listed once, under the first place
// that shows it; a name that ends in Format is a pattern for Format().
struct UiText {
  // Soft keys and words that many dialogs share.
  static constexpr TextView Menu = u"Меню";
  static constexpr TextView Actions = u"Действия";
  // The singular of Actions. Russian changes the ending, so neither can be made from the other by
  // adding a letter.
  static constexpr TextView Action = u"Действие";
  static constexpr TextView Ok = u"Ок";
  static constexpr TextView Cancel = u"Отмена";
  static constexpr TextView Apply = u"Применить";
  static constexpr TextView Close = u"Закрыть";
  static constexpr TextView Open = u"Открыть";
  static constexpr TextView Save = u"Сохранить";
  static constexpr TextView Load = u"Загрузить";
  static constexpr TextView Delete = u"Удалить";
  static constexpr TextView Properties = u"Свойства";
  // EmphasisAsText has the same words with a small first letter. Merging the two would change what
  // the user sees in one of the places.
  static constexpr TextView Default = u"По умолчанию";
  // Lower case and without a noun, so it reads as a value beside a caption. NoAction and
  // NoReaction are whole phrases that can stand alone.
  static constexpr TextView None = u"нет";
  // Inside UiText this name hides the type Size that window.h uses for lengths on the screen.
  // Outside, the prefix UiText:: keeps the two apart. Menu and Text are in the same position.
  static constexpr TextView Size = u"Размер";
  // Says where something is, "on the left". The alignment is AlignLeft, "to the left edge", and
  // the arrow key is KeyLeft, which is in English, so the three are not interchangeable.
  static constexpr TextView Left = u"Слева";
  static constexpr TextView Right = u"Справа";
  // Names in UiText that end in Label carry the colon in the text, so the code that shows them
  // must not add another. FileName has the same words without the colon, and Page stands to
  // PageLabel in the same way.
  static constexpr TextView FileNameLabel = u"Имя файла:";
  static constexpr TextView Asterisk = u"*";

  // Messages.
  static constexpr TextView QuestionCaption = u"Запрос!";
  // MessageBoxContent holds its caption apart from its kind. Setting one does not set the other,
  // so the code that fills it has to choose a pair that agrees.
  static constexpr TextView WarningCaption = u"Предупреждение!";
  static constexpr TextView OpenError = u"Ошибка открытия файла!";
  static constexpr TextView SaveError = u"Ошибка сохранения файла!";
  static constexpr TextView DeleteError = u"Ошибка удаления!";
  static constexpr TextView EditError = u"Ошибка редактирования!";
  // A pattern too, though its name does not end in Format: it takes one string. The quotation
  // marks are part of the pattern, so the name goes in bare: book.txt gives Заменить файл
  // "book.txt"?
  static constexpr TextView ReplaceFileQuestion = u"Заменить файл \"%s\"?";
  static constexpr TextView QuoteSaveError = u"Ошибка сохранения цитаты!";
  static constexpr TextView InvalidValue = u"Недопустимое значение!";
  static constexpr TextView NotFound = u"Не найдено!";
  static constexpr TextView NoBookmarks = u"Нет закладок!";

  // The menu of the left soft key.
  static constexpr TextView OpenFile = u"Открыть файл";
  static constexpr TextView File = u"Файл";
  static constexpr TextView RecentFiles = u"Последние открытые";
  static constexpr TextView SaveAsTxt = u"Сохранить как TXT";
  static constexpr TextView SaveAsPdb = u"Сохранить как PDB";
  static constexpr TextView SaveAsHtml = u"Сохранить как HTML";
  static constexpr TextView DeleteFile = u"Удалить файл";
  static constexpr TextView Quote = u"Цитата";
  static constexpr TextView Translate = u"Перевод";
  static constexpr TextView Text = u"Текст";
  static constexpr TextView Source = u"Исходник";
  static constexpr TextView SelectText = u"Выделение текста";
  static constexpr TextView CopyToClipboard = u"Копировать в буфер";
  static constexpr TextView Marker = u"Маркер";
  static constexpr TextView Bookmark = u"Закладка";
  static constexpr TextView Editing = u"Редактирование";
  static constexpr TextView Find = u"Найти";
  // FindNext means the same but reads Найти далее. They are two constants because the menu and the
  // list of actions word it differently.
  static constexpr TextView FindFollowing = u"Найти следующее";
  static constexpr TextView Bookmarks = u"Закладки";
  static constexpr TextView AddBookmark = u"Добавить закладку";
  static constexpr TextView OpenBookmarks = u"Открыть закладки";
  static constexpr TextView AddGlobalBookmark = u"Добавить глобальную закладку";
  static constexpr TextView ViewGlobalBookmarks = u"Просмотр глобальных закладок";
  static constexpr TextView GoTo = u"Переход";
  static constexpr TextView GoToPercent = u"Переход по процентам";
  static constexpr TextView GoToPage = u"Переход на страницу";
  static constexpr TextView FileBegin = u"Начало файла";
  static constexpr TextView FileEnd = u"Конец файла";
  static constexpr TextView Contents = u"Содержание";
  static constexpr TextView Settings = u"Настройки";
  static constexpr TextView Main = u"Главные";
  static constexpr TextView Screen = u"Экран";
  static constexpr TextView Buttons = u"Кнопки";
  static constexpr TextView Taps = u"Тапы";
  static constexpr TextView TextStyles = u"Стили текста";
  static constexpr TextView Autoscroll = u"Автопрокрутка";
  static constexpr TextView ProgressLine = u"Линия прочитанного";
  // Строка состояния here, but Строка статуса in StatusLineCaption and ToggleStatusLine. A search
  // of the sources for one wording misses the other.
  static constexpr TextView StatusLine = u"Строка состояния";
  static constexpr TextView RunningHeader = u"Колонтитул";
  // Ends in Format but is no pattern: the words mean "file format", and there is no placeholder in
  // them.
  static constexpr TextView FileFormat = u"Формат файла";
  static constexpr TextView Dictionaries = u"Словари";
  static constexpr TextView GraphicMenu = u"Графическое меню";
  static constexpr TextView Profile = u"Профиль";
  static constexpr TextView Colours = u"Цвета";
  static constexpr TextView Font = u"Шрифт";
  static constexpr TextView Extras = u"Дополнительно";
  static constexpr TextView MarginsAndBackground = u"Отступы и фон";
  // The three dots are plain full stops within the text, not the single ellipsis character, which
  // matters to code that compares or measures it. AboutCaption is written the same way, while
  // AboutProgram, the menu item, has no dots.
  static constexpr TextView SaveAs = u"Сохранить как...";
  static constexpr TextView Information = u"Информация";
  static constexpr TextView AboutProgram = u"О программе";
  static constexpr TextView AboutFile = u"О файле";
  static constexpr TextView Quit = u"Выход";

  // The menu of the right soft key.
  static constexpr TextView FullScreen = u"Полный экран";
  static constexpr TextView NextProfile = u"Следующий профиль";
  static constexpr TextView RotateScreen = u"Поворот экрана";
  static constexpr TextView Forward = u"Вперед";
  static constexpr TextView Back = u"Назад";
  // Does not say the size of what, so it needs a heading or a neighbour that does.
  // IncreaseFontSize is the full wording for a place without one. DecreaseSize, Bold and the
  // spacing items have longer twins for the same reason.
  static constexpr TextView IncreaseSize = u"Увеличить размер";
  static constexpr TextView DecreaseSize = u"Уменьшить размер";
  static constexpr TextView IncreaseSpacing = u"Увеличить расстояние";
  static constexpr TextView DecreaseSpacing = u"Уменьшить расстояние";
  static constexpr TextView Bold = u"Жирный";
  static constexpr TextView Italic = u"Курсив";
  static constexpr TextView Smoothing = u"Сглаживание";
  static constexpr TextView Hyphenation = u"Переносы";
  static constexpr TextView Alignment = u"Выравнивание";
  static constexpr TextView Status = u"Статус";
  static constexpr TextView TwoColumns = u"Две колонки";
  static constexpr TextView Control = u"Управление";
  static constexpr TextView NextPage = u"Следующая страница";
  static constexpr TextView NextLine = u"Следующая строка";
  static constexpr TextView PreviousLine = u"Предыдущая строка";
  static constexpr TextView PreviousPage = u"Предыдущая страница";
  static constexpr TextView NextTitle = u"Следующий заголовок";
  static constexpr TextView NextBookmark = u"Следующая закладка";
  static constexpr TextView PreviousTitle = u"Предыдущий заголовок";
  static constexpr TextView PreviousBookmark = u"Предыдущая закладка";

  // Toolbar buttons and actions whose names are not those of a menu item.
  static constexpr TextView NoAction = u"Нет действия";
  // Names two effects of one action: the words outside the brackets hold in ordinary reading,
  // those inside while autoscroll runs. If either effect changes, the caption must follow.
  // PreviousPageOrSlower and FullScreenOrPause are built alike.
  static constexpr TextView NextPageOrFaster = u"Следующая страница (Увеличить скорость автопрокрутки)";
  static constexpr TextView PreviousPageOrSlower = u"Предыдущая страница (Уменьшить скорость автопрокрутки)";
  static constexpr TextView QuitProgram = u"Выход из программы";
  static constexpr TextView FindNext = u"Найти далее";
  static constexpr TextView OpenBookmark = u"Открыть закладку";
  static constexpr TextView SaveQuote = u"Сохранить цитату";
  // The brackets set it apart from SaveQuote: "without editing" promises that the user gets no
  // chance to change the text first.
  static constexpr TextView QuickQuote = u"Цитата (без редактирования)";
  static constexpr TextView FullScreenOrPause = u"Полный экран (Пауза автопрокрутки)";
  static constexpr TextView FileProperties = u"Свойства файла";
  static constexpr TextView IncreaseFontSize = u"Увеличить размер шрифта";
  static constexpr TextView DecreaseFontSize = u"Уменьшить размер шрифта";
  static constexpr TextView NextFont = u"Следующий шрифт";
  static constexpr TextView PreviousFont = u"Предыдущий шрифт";
  static constexpr TextView BoldFont = u"Жирный шрифт";
  static constexpr TextView ToggleSmoothing = u"Сглаживание Вкл/Выкл";
  static constexpr TextView JustifyText = u"Выравнивание текста";
  static constexpr TextView IncreaseLineSpacing = u"Увеличить межстрочное расстояние";
  static constexpr TextView DecreaseLineSpacing = u"Уменьшить межстрочное расстояние";
  static constexpr TextView ToggleStatusLine = u"Вкл/Выкл строки статуса";
  static constexpr TextView GoByPage = u"Переход по странице";
  static constexpr TextView ToggleAutoscroll = u"Автопрокрутка Старт/Стоп";
  static constexpr TextView NextChapter = u"Следующая глава";
  static constexpr TextView PreviousChapter = u"Предыдущая глава";
  static constexpr TextView EditText = u"Правка текста";
  static constexpr TextView OpenGlobalBookmarks = u"Открыть глобальные закладки";
  static constexpr TextView ClockUnderText = u"Часы под текстом";
  // The arrow tells of a switch between two positions, a quarter turn and none, and not of a
  // further turn at each use. Rotate180 and Rotate270 also have 0 as their other end.
  static constexpr TextView Rotate90 = u"Поворот 90<->0";
  static constexpr TextView Rotate180 = u"Поворот 180<->0";
  static constexpr TextView Rotate270 = u"Поворот 270<->0";
  // Takes one integer, which is printed as it is: 3 gives "Custom Link 3". If links are counted
  // from 0 in the code, the caller adds the one.
  static constexpr TextView CustomLinkFormat = u"Custom Link %d";
  static constexpr TextView PreviousProfile = u"Предыдущий профиль";
  static constexpr TextView SetMarker = u"Установить маркер";
  static constexpr TextView NextMarker = u"Следующий маркер";
  static constexpr TextView PreviousMarker = u"Предыдущий маркер";

  // File lists.
  static constexpr TextView DeleteFolder = u"Удалить каталог";
  static constexpr TextView AllFiles = u"Все файлы";
  // The heading for ByName, BySize and ByDate, which are only the ends of the phrase "sorting by
  // name" and so on. They make little sense without it.
  static constexpr TextView Sorting = u"Сортировка";
  static constexpr TextView ByName = u"По имени";
  static constexpr TextView BySize = u"По размеру";
  static constexpr TextView ByDate = u"По дате";

  // File format, file properties and saving as text.
  static constexpr TextView CodePage = u"Кодовая страница";
  static constexpr TextView DefaultCodePage = u"Страница по умолчанию";
  static constexpr TextView Description = u"Description";
  // The name of the file is spelled out within the caption. Renaming the file in the code that
  // writes it leaves this text behind unless it is changed too.
  static constexpr TextView AppendToCollection = u"Добавить к \"collect.txt\"";

  // Main settings.
  static constexpr TextView MainSettings = u"Основные настройки";
  static constexpr TextView StartInFullScreen = u"Старт в полном экране";
  static constexpr TextView ProfileCountLabel = u"Профилей:";
  static constexpr TextView PageLabel = u"Страница:";
  static constexpr TextView SaveAllInLabel = u"Сохранять все в:";
  // The plus sign stands for the selected text and the Action key taken together. The colon leaves
  // room for the choice of what that does.
  static constexpr TextView SelectionActionLabel = u"Выделенный текст + Action:";
  static constexpr TextView QuotesInSeparateFiles = u"Цитаты в отдельных файлах";
  static constexpr TextView GlobalBookmark = u"Глобальная закладка";
  static constexpr TextView ViewSource = u"Просмотр исходника";
  static constexpr TextView CallMenu = u"Вызов меню";
  static constexpr TextView OneTapInLists = u"Использовать один тап в списках";
  static constexpr TextView HorizontalScrollingInLists = u"Гориз. прокрутка в списках";
  static constexpr TextView BookmarkSetsMarker = u"Автомаркер для закладок";
  static constexpr TextView ZoomPictures = u"Zoom 2x для изображений";
  static constexpr TextView KeepBacklight = u"Держать подсветку";
  static constexpr TextView BacklightByRegistry = u"Подсветка управляется реестром";
  // The 20 minutes are part of the words, not a placeholder. A different timeout in the code needs
  // a different text here.
  static constexpr TextView IdleTimeout = u"Таймаут 20 мин.";
  static constexpr TextView WheelByLines = u"Построчная прокрутка колесом мыши";
  // A negation, "turn strokes off": a flag shown under this caption is true when strokes do not
  // work. DisableClearType is worded in the same way, so take care when tying either to a setting
  // that means "on".
  static constexpr TextView DisableStrokes = u"Отключать штрихи";
  static constexpr TextView LinksByKeysOnly = u"Ссылки только с клавиатуры";
  static constexpr TextView ProfileColoursInDialogs = u"Цвета профилей в диалогах";
  static constexpr TextView SavePositionLabel = u"Сохранять положение в тексте:";
  // An unfinished phrase, "no more often than", that needs an interval after it.
  static constexpr TextView AtMostEvery = u"Не чаще";
  // Takes one integer: 5 gives "5 min". The unit stays the same for every number, so no plural
  // form has to be chosen.
  static constexpr TextView MinutesFormat = u"%d min";
  static constexpr TextView LibraryFolder = u"Каталог библиотеки";

  // Going to a place, finding and bookmarks.
  static constexpr TextView CurrentPositionFormat = u"Текущая позиция:\r\n%d/%d, %1.2f%%";
  static constexpr TextView Position = u"Положение";
  static constexpr TextView Page = u"Страница";
  static constexpr TextView Search = u"Поиск";
  static constexpr TextView FromFileBegin = u"С начала файла";
  static constexpr TextView GlobalBookmarks = u"Глобальные закладки";
  static constexpr TextView BookmarkTextLabel = u"Текст закладки:";

  // Profile extras.
  static constexpr TextView ProfileExtras = u"Профиль - Дополнительно";
  static constexpr TextView ClearType = u"ClearType";
  static constexpr TextView SmoothingCorrection = u"Коррекция сглаживания";
  static constexpr TextView PngTransparency = u"PNG прозрачность";
  static constexpr TextView HighlightLabel = u"Выделять:";
  // The four answers to HighlightLabel part when a paragraph does not open with a letter. By their
  // wording, "— Да" gives nothing for this one, the dash for AnyFirstCharacter, the run up to Д
  // for AllUpToFirstLetter and Д alone for TheFirstLetter.
  static constexpr TextView FirstCharacterIfLetter = u"Первый символ если буква";
  static constexpr TextView AnyFirstCharacter = u"Любой первый символ";
  static constexpr TextView AllUpToFirstLetter = u"Всё до первой буквы";
  static constexpr TextView TheFirstLetter = u"Первую букву";
  static constexpr TextView MinFirstLineHeight = u"Мин. высота отступа абзаца";
  // The doubled sign yields one percent sign: 75 gives "75%". The argument is an integer, so a
  // fraction has to be rounded before the call.
  static constexpr TextView PercentFormat = u"%d%%";

  // Autoscroll.
  static constexpr TextView AutoscrollKind = u"Вид автопрокрутки";
  // The unit, milliseconds, is in the caption. A number shown beside it must be in milliseconds
  // too, or the caption is wrong.
  static constexpr TextView AutoscrollPeriod = u"Прокрутка, мс";
  static constexpr TextView AutoscrollLineWidth = u"Ширина линии автопрокрутки";
  static constexpr TextView ToFullScreen = u"В полный экран";
  static constexpr TextView Smooth = u"Плавная";
  static constexpr TextView Wave = u"Волна";
  // The user sees "Wave II" and learns nothing of fading, which is told by the name alone. Wave
  // and LineWave are the other two kinds with that word.
  static constexpr TextView FadingWave = u"Волна II";
  static constexpr TextView LineWave = u"Построчная волна";
  static constexpr TextView PageFlipper = u"Листалка";

  // Colours.
  static constexpr TextView ProfileColours = u"Профиль - Цвета";
  static constexpr TextView Background = u"Фон";
  static constexpr TextView Titles = u"Заголовки";
  static constexpr TextView Links = u"Ссылки";
  static constexpr TextView Selection = u"Выделение";
  // The inner quotation marks belong to the text. BookmarkTicks says the same without them and
  // with another ending, so the two do not match as strings.
  static constexpr TextView BookmarkTicksColour = u"Засечки \"Закладки\"";
  static constexpr TextView ContentsTicksColour = u"Засечки \"Содержание\"";
  static constexpr TextView ScrollLine = u"Линия прокрутки";
  static constexpr TextView MarkerColour = u"Цвет маркера";
  // The number is part of each text and counts from 1, so an index that starts at 0 is one less:
  // index 0 is this one. There are six constants and no pattern, so a seventh colour needs its own
  // line.
  static constexpr TextView UserColour1 = u"1 Пользовательский";
  static constexpr TextView UserColour2 = u"2 Пользовательский";
  static constexpr TextView UserColour3 = u"3 Пользовательский";
  static constexpr TextView UserColour4 = u"4 Пользовательский";
  static constexpr TextView UserColour5 = u"5 Пользовательский";
  static constexpr TextView UserColour6 = u"6 Пользовательский";
  static constexpr TextView Red = u"R";
  static constexpr TextView Green = u"G";
  static constexpr TextView Blue = u"B";
  // Takes three integers and prints them in the order given: 255, 128, 0 give "(255, 128, 0)". The
  // pattern does not name the parts, so the caller must keep to the order that the user expects,
  // as in Red, Green and Blue above.
  static constexpr TextView ColourPartsFormat = u"(%d, %d, %d)";
  // A fixed sample that stays the same whatever the time is.
  static constexpr TextView ClockSample = u"12:34";

  // Fonts.
  static constexpr TextView ProfileFont = u"Профиль - Шрифт";
  static constexpr TextView MainTextFont = u"Шрифт основного текста";
  static constexpr TextView MonospaceFont = u"Моноширинный шрифт";
  // Small letters here, a capital in UserColour1, and four of these against six of those. A loop
  // over both sets must not share one count.
  static constexpr TextView UserFont1 = u"1 пользовательский";
  static constexpr TextView UserFont2 = u"2 пользовательский";
  static constexpr TextView UserFont3 = u"3 пользовательский";
  static constexpr TextView UserFont4 = u"4 пользовательский";
  static constexpr TextView DialogFont = u"Шрифт диалогов";
  static constexpr TextView StatusLineAndHeader = u"Строка состояния и колонтитул";
  static constexpr TextView ItalicCorrection = u"Коррекция Курсива";
  static constexpr TextView Spacing = u"Расстояние";
  static constexpr TextView Width = u"Ширина";

  // Saving and loading profiles.
  static constexpr TextView SaveProfile = u"Сохранить профиль";
  static constexpr TextView SaveBackground = u"Сохранять фон";
  static constexpr TextView LoadProfile = u"Загрузить профиль";
  static constexpr TextView LoadBackground = u"Загружать фон";
  static constexpr TextView LoadFonts = u"Загружать параметры шрифта";
  static constexpr TextView LoadColours = u"Загружать цветовую схему";
  static constexpr TextView LoadTextStyles = u"Загружать стили текста";

  // Margins and background.
  static constexpr TextView Margins = u"Отступы";
  // Together with Bottom, and Left and Right from the first group, it names the four sides.
  static constexpr TextView Top = u"Сверху";
  static constexpr TextView Bottom = u"Снизу";
  static constexpr TextView BackgroundPicture = u"Фоновый рисунок";
  // A lone percent sign, to be shown as it is. Given to Format() it would begin a placeholder that
  // never ends; PercentFormat is the text for a number with its sign.
  static constexpr TextView PercentColumn = u"%";

  // Screen.
  static constexpr TextView KeepOneLine = u"Хранить одну строку";
  static constexpr TextView CharacterWeight = u"Толщина символа";
  static constexpr TextView NormalWeight = u"Норм.";
  static constexpr TextView HyphenationFileLabel = u"Файл переносов:";
  static constexpr TextView VerticalAlignment = u"Вертикальное выравнивание";
  // Ends in a single percent sign that tells the unit, as CustomIndents does. Neither is a
  // pattern, and passing them through Format() would need the sign doubled.
  static constexpr TextView EmptyLineHeight = u"Высота пустой строки, %";
  static constexpr TextView CustomIndents = u"Пользовательские отступы, %";
  static constexpr TextView DisableClearType = u"Отключать ClearType";
  static constexpr TextView PageEffects = u"Эффекты при переходах";

  // Status line, running header and progress line.
  static constexpr TextView StatusLineCaption = u"Строка статуса";
  static constexpr TextView InWindow = u"В окне";
  static constexpr TextView InFullScreen = u"В полном экране";
  static constexpr TextView Time = u"Время";
  static constexpr TextView BatteryIndicator = u"Индикатор батареи";
  static constexpr TextView Percent = u"Проценты";
  static constexpr TextView Pages = u"Страницы";
  static constexpr TextView ProfileNumber = u"Номер профиля";
  static constexpr TextView ChapterInsteadOfFileName = u"Глава вместо имени файла";
  static constexpr TextView FileName = u"Имя файла";
  // The same word as DocumentTexts::authorLabel, held separately because that struct takes nothing
  // from here. A change to one does not reach the other.
  static constexpr TextView Author = u"Автор";
  static constexpr TextView BookTitle = u"Название";
  static constexpr TextView Chapter = u"Глава";
  static constexpr TextView BookmarkTicks = u"Засечки закладок";
  static constexpr TextView ContentsTicks = u"Засечки содержания";
  static constexpr TextView Show = u"Показывать";
  static constexpr TextView AtBottom = u"Внизу";
  static constexpr TextView InStatusLine = u"В строке состояния";
  static constexpr TextView ToTheEdge = u"Прижимать к краю";
  static constexpr TextView Thin = u"Тонкая";
  static constexpr TextView Medium = u"Средняя";
  static constexpr TextView Thick = u"Толстая";

  // Tap zones and buttons.
  static constexpr TextView ZoneCount = u"Количество зон";
  static constexpr TextView TapZones = u"Тап-зоны";
  static constexpr TextView UseMenu = u"Использовать меню";
  static constexpr TextView NoReaction = u"Нет реакции";
  static constexpr TextView Dictionary = u"Словарь";
  // Takes one integer: 4 gives "Tap-zone 4". The number is shown unchanged, so a zone index that
  // starts at 0 needs one added first.
  static constexpr TextView TapZoneFormat = u"Tap-zone %d";
  static constexpr TextView TapOnTime = u"Tap on time";
  static constexpr TextView TapOnBattery = u"Tap on battery";
  static constexpr TextView TapOnFileName = u"Tap on filename";
  static constexpr TextView TapOnPage = u"Tap on page";
  static constexpr TextView TapOnPercent = u"Tap on percent";
  static constexpr TextView TapOnProfile = u"Tap on profile";
  static constexpr TextView TapOnCatchword = u"Tap on catchword";
  // The first word is where the pen starts and the second where it ends, so this is a stroke
  // downwards. StrokeDownUp is its reverse, not another name for it.
  static constexpr TextView StrokeUpDown = u"Stroke (up-down)";
  static constexpr TextView StrokeDownUp = u"Stroke (down-up)";
  static constexpr TextView StrokeLeftRight = u"Stroke (left-right)";
  static constexpr TextView StrokeRightLeft = u"Stroke (right-left)";
  static constexpr TextView Button = u"Кнопка";
  static constexpr TextView Scan = u"Сканировать";
  static constexpr TextView Scanning = u"Сканирование";
  // Makes a promise about the program: the soft keys and the call, reset and enter keys cannot be
  // reassigned. The code that takes the pressed key has to refuse the same ones, and a change
  // there belongs in this text as well.
  static constexpr TextView PressButton =
      u"Нажмите кнопку...\r\n(Софт-клавиши, кнопки вызова, сброса и ввода не переопределяются!)";
  // Ends in a dash and a space and has no placeholder, so what follows is appended and not
  // formatted in. Trimming the end would run the two together.
  static constexpr TextView ExtraKeyPress = u"Ваша система генерирует дополнительное нажатие клавиши - ";
  static constexpr TextView RotateDPad = u"Вращать D-pad с поворотом экрана";
  static constexpr TextView Debounce = u"Защита от дребезга";
  static constexpr TextView ExtraProcessing = u"Дополнительная обработка";
  // In brackets and with a small letter, made to stand after or under another caption and not
  // alone.
  static constexpr TextView NeedsRestart = u"(требует перезапуск программы)";
  static constexpr TextView Escape = u"Esc";
  static constexpr TextView MinimiseProgram = u"Свернуть программу";
  // From here on the keys are named in English, as they are marked on keyboards. Hence KeyDelete
  // is "Delete", while the command Delete is Удалить.
  static constexpr TextView KeyLeft = u"Left";
  static constexpr TextView KeyUp = u"Up";
  static constexpr TextView KeyRight = u"Right";
  static constexpr TextView KeyDown = u"Down";
  static constexpr TextView KeySpace = u"Space";
  static constexpr TextView KeyPageUp = u"PgUp";
  static constexpr TextView KeyPageDown = u"PgDown";
  static constexpr TextView KeyHome = u"Home";
  static constexpr TextView KeyEnd = u"End";
  static constexpr TextView KeyInsert = u"Insert";
  static constexpr TextView KeyDelete = u"Delete";
  static constexpr TextView KeyVolumeUp = u"Volume UP";
  static constexpr TextView KeyVolumeDown = u"Volume DOWN";
  // Takes the number of the key as the user knows it: 5 gives "F5".
  static constexpr TextView FunctionKeyFormat = u"F%d";
  static constexpr TextView ApplicationButtonFormat = u"App %d";
  // Takes two arguments, first the character to show and then the number for the hexadecimal part,
  // even when both come from one value: for 65 they give "A (0x41)". The number is padded to two
  // digits, so 9 appears as 0x09, while a greater one such as 0x1F4 keeps its three.
  static constexpr TextView OtherKeyFormat = u"%C (0x%02X)";

  // Dictionaries and the menu bar.
  static constexpr TextView Connect = u"Подключать";
  static constexpr TextView LogWords = u"Вести лог слов";
  static constexpr TextView MenuBar = u"Строка меню";
  // The bare form of ZoomPictures, which adds that it is for pictures. The factor of two is in the
  // words of both, so a change of factor has to reach both.
  static constexpr TextView Zoom2x = u"Zoom 2x";

  // Text styles.
  static constexpr TextView Title = u"Заголовок";
  static constexpr TextView Subtitle = u"Подзаголовок";
  static constexpr TextView Annotation = u"Аннотация";
  static constexpr TextView Epigraph = u"Эпиграф";
  static constexpr TextView Announcement = u"Обьявление";
  static constexpr TextView Poem = u"Стихи";
  static constexpr TextView Code = u"Код";
  static constexpr TextView FirstCharacterOfParagraph = u"Первый символ абзаца";
  // The text names italic first and bold second, the other way round from the constant.
  static constexpr TextView BoldItalic = u"Курсив + Жирный";
  static constexpr TextView Colour = u"Цвет";
  static constexpr TextView LeftIndent = u"Отступ слева";
  static constexpr TextView RightIndent = u"Отступ справа";
  static constexpr TextView Shadow = u"Тень";
  static constexpr TextView FirstLineIndent = u"Отступ начала абзаца";
  static constexpr TextView AllowHyphenation = u"Разрешить переносы";
  static constexpr TextView NoIndent = u"нет отступа";
  static constexpr TextView StandardIndent = u"стандартный";
  // The user reads "by default" here, though the constant's name speaks of the text. With
  // EmphasisInverted, EmphasisNever and EmphasisAlways it makes four choices, so a yes-or-no flag
  // cannot hold the answer.
  static constexpr TextView EmphasisAsText = u"по умолчанию";
  static constexpr TextView EmphasisInverted = u"инверсия";
  static constexpr TextView EmphasisNever = u"всегда нет";
  static constexpr TextView EmphasisAlways = u"всегда установлен";
  static constexpr TextView AlignJustified = u"По ширине";
  static constexpr TextView AlignLeft = u"К левому краю";
  static constexpr TextView AlignRight = u"К правому краю";
  static constexpr TextView AlignCentre = u"Центрировать";
  static constexpr TextView TitlesColour = u"Цвет заголовков";
  // These steps run from -2 to +4 and leave out 0, so a position in the list is not simply the
  // step plus two: +1 comes third, right after -1.
  static constexpr TextView SizeMinus2 = u"-2";
  static constexpr TextView SizeMinus1 = u"-1";
  // The plus sign is written out, since a plain %d would print 1 without it.
  static constexpr TextView SizePlus1 = u"+1";
  static constexpr TextView SizePlus2 = u"+2";
  static constexpr TextView SizePlus3 = u"+3";
  static constexpr TextView SizePlus4 = u"+4";

  // Editing and quotes.
  static constexpr TextView Undo = u"Отменить изменение";
  static constexpr TextView Paste = u"Вставить";
  // CopyToClipboard in the menu names the clipboard as well. This shorter form goes with Paste and
  // Cut.
  static constexpr TextView Copy = u"Копировать";
  static constexpr TextView Cut = u"Вырезать";
  static constexpr TextView Patterns = u"Шаблоны";
  static constexpr TextView QuoteTextLabel = u"Текст цитаты:";
  // Says "save without the heading", a whole command. WithoutHeading holds just the condition and
  // needs something else to say what is done.
  static constexpr TextView SaveWithoutHeading = u"Сохранить без шапки";
  static constexpr TextView WithoutHeading = u"Без шапки";

  // About the program.
  static constexpr TextView AboutCaption = u"О программе...";
  // Takes two strings, the program's name first and the version second: "Folivo2" and "2.0.0" give
  // "Folivo2", a new line and "Версия 2.0.0". Swapping them raises no error and shows the version
  // as the name.
  static constexpr TextView AboutVersionFormat = u"%s\r\nВерсия %s";
  static constexpr TextView AboutKeysCaption = u"Клавиши";
  // The compiler joins the pieces into one text with nothing between them, so a space or \r\n at
  // the end of a piece is what keeps words and lines apart, as between Rocket and eBook. The list
  // of formats is written by hand and must follow when a format is added or dropped. The name of
  // the help book has to match the file in the program's folder.
  static constexpr TextView AboutAuthorPage =
      u"Folivo2 — программа для чтения электронных книг.\r\n\r\n"
      u"Читает FB2, TXT, HTML, RTF, DOC, DOCX, OpenDocument, AbiWord, CHM, PalmDoc, zTXT, TCR и Rocket "
      u"eBook, "
      u"в том числе из архивов ZIP, GZIP и RAR.\r\n\r\n"
      u"Руководство — книга Folivo2Help.fbz в каталоге программы.\r\n\r\n"
      u"Авторы: разработчики Folivo2.";
  // Describes the default keys in fixed words and reads no key settings. A change of a default
  // needs the same change here, and keys that the user has reassigned do not show. Each line but
  // the last ends in \r\n, so a line added at the end needs one put before it.
  static constexpr TextView AboutKeysPage =
      u"Клавиши по умолчанию:\r\n\r\n"
      u"Вниз, Page Down — следующая страница\r\n"
      u"Вверх, Page Up — предыдущая страница\r\n"
      u"Вправо, влево — на строку вперед и назад\r\n"
      u"F1, F2 — левое и правое меню\r\n"
      u"F10 — автопрокрутка\r\n"
      u"2 — поворот экрана\r\n"
      u"3 — следующий профиль\r\n"
      u"4, 5 — шрифт крупнее и мельче\r\n"
      u"9 — назад по истории переходов\r\n"
      u"Ctrl+Q — выход";
};

// Being inline, it is one object for the whole program, however many sources include this header.
// AboutAuthorPage spells the name out itself, also within the name of the help book, so a change
// here does not reach that page.
inline constexpr TextView kProgramName = u"Folivo2";

// Such as "2.0.0".
[[nodiscard]] TextView ProgramVersion();

}  // namespace folivo
