<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>РЕДАКТОР СЦЕНАРИЕВ НПЦ</source>
        <translation>NPC SCRIPT EDITOR</translation>
    </message>
    <message>
        <source>© %1 разработчики Corvane</source>
        <translation>© %1 the Corvane developers</translation>
    </message>
    <message>
        <source>GNU GPL, версия 3 или новее</source>
        <translation>GNU GPL, version 3 or later</translation>
    </message>
</context>
<context>
    <name>ActionCodes</name>
    <message>
        <source>Стандартная реакция на данное воздействие</source>
        <translation>Standard reaction to this approach</translation>
    </message>
    <message>
        <source>НПЦ возвращает предмет переданный наемником</source>
        <translation>NPC gives back the item the merc handed over</translation>
    </message>
    <message>
        <source>НПЦ вступает в отряд (бесплатно)</source>
        <translation>NPC joins the squad (for free)</translation>
    </message>
    <message>
        <source>НПЦ вступает в бой (и уже до этого был враждебен)</source>
        <translation>NPC starts a fight (and was hostile already)</translation>
    </message>
    <message>
        <source>НПЦ вступает в бой (и становиться враждебен)</source>
        <translation>NPC starts a fight (and turns hostile)</translation>
    </message>
    <message>
        <source>НПЦ вступает в отряд (за деньги)</source>
        <translation>NPC joins the squad (for money)</translation>
    </message>
    <message>
        <source>НПЦ прекращает разговор и диалоговое окно закрывается</source>
        <translation>NPC ends the talk and the dialogue box closes</translation>
    </message>
    <message>
        <source>НПЦ перемещается</source>
        <translation>NPC moves</translation>
    </message>
    <message>
        <source>НПЦ закрывает окно разговора (враждебная фраза друга в игре отключена)</source>
        <translation>NPC closes the talk panel (the friend&apos;s hostile quote is switched off in the game)</translation>
    </message>
</context>
<context>
    <name>ApproachCodes</name>
    <message>
        <source>Любое стандартное воздействие</source>
        <translation>Any standard approach</translation>
    </message>
    <message>
        <source>Игрок говорит дружески</source>
        <translation>Player talks friendly</translation>
    </message>
    <message>
        <source>Игрок говорит прямо</source>
        <translation>Player talks direct</translation>
    </message>
    <message>
        <source>Игрок угрожает НПЦ</source>
        <translation>Player threatens the NPC</translation>
    </message>
    <message>
        <source>Игрок хочет нанять НПЦ</source>
        <translation>Player wants to recruit the NPC</translation>
    </message>
    <message>
        <source>НПЦ получает\имеет предмет от наемника\НПЦ</source>
        <translation>NPC receives\has an item from a merc\NPC</translation>
    </message>
    <message>
        <source>Запись получила управление от другой записи\НПЦ</source>
        <translation>Record got control from another record\NPC</translation>
    </message>
    <message>
        <source>Игрок пытается говорить с НПЦ (враждебным)</source>
        <translation>Player tries to talk to the NPC (hostile)</translation>
    </message>
    <message>
        <source>Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)</source>
        <translation>Player is seen and the NPC is hostile (the NPC starts the talk)</translation>
    </message>
    <message>
        <source>Игрок пытается говорить с НПЦ (дружеским) во время боя</source>
        <translation>Player tries to talk to the NPC (friendly) during combat</translation>
    </message>
    <message>
        <source>Игрок говорит дружески или прямо, или запись получила управление от другой записи</source>
        <translation>The player talks friendly or direct, or the record gets control from another record</translation>
    </message>
</context>
<context>
    <name>Corvane</name>
    <message>
        <source>Игнорируетя</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>Click-select / Dbl. Click-edit</source>
        <translation>Click-select / Dbl. Click-edit</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Record #%1</source>
        <translation>Record #%1</translation>
    </message>
    <message>
        <source>1600 bytes</source>
        <translation>1600 bytes</translation>
    </message>
    <message>
        <source>Choose record (50 lines X 32 bytes)</source>
        <translation>Choose record (50 lines X 32 bytes)</translation>
    </message>
    <message>
        <source>все файлы (*.*)</source>
        <translation>all files (*.*)</translation>
    </message>
    <message>
        <source>CORVANE</source>
        <translation>CORVANE</translation>
    </message>
    <message>
        <source>Файл %1 изменён на диске после открытия или сохранения.<byte value="xd"/>
Заменить его?</source>
        <translation>The file %1 has been changed on disk since it was opened or saved.<byte value="xd"/>
Replace it?</translation>
    </message>
    <message>
        <source>CORVANE - OPEN FILE...</source>
        <translation>CORVANE - OPEN FILE...</translation>
    </message>
    <message>
        <source>Сохранить %1?</source>
        <translation>Save %1?</translation>
    </message>
    <message>
        <source>Файл %1 не найден!<byte value="xd"/>
Возможно он был удален или перемещен</source>
        <translation>File %1 not found!<byte value="xd"/>
It may have been deleted or moved</translation>
    </message>
    <message>
        <source>CORVANE - SAVE AS...</source>
        <translation>CORVANE - SAVE AS...</translation>
    </message>
    <message>
        <source>Диалоги НПЦ (&lt;3num&gt;.edt)</source>
        <translation>NPC dialogues (&lt;3num&gt;.edt)</translation>
    </message>
    <message>
        <source>Диалоги гражданских</source>
        <translation>Civilian dialogues</translation>
    </message>
    <message>
        <source>(&lt;Civ+2num&gt;.edt or &lt;Sector&gt;.edt)</source>
        <translation>(&lt;Civ+2num&gt;.edt or &lt;Sector&gt;.edt)</translation>
    </message>
    <message>
        <source>Комменнтарии НПЦ (&lt;D_+3num&gt;.edt)</source>
        <translation>NPC comments (&lt;D_+3num&gt;.edt)</translation>
    </message>
    <message>
        <source>CORVANE - OPEN &quot;EDT&quot; FILE...</source>
        <translation>CORVANE - OPEN &quot;EDT&quot; FILE...</translation>
    </message>
    <message>
        <source>NOTE!</source>
        <translation>NOTE!</translation>
    </message>
    <message>
        <source>File %1 &lt; %2bytes<byte value="xd"/>
One message have size %2 bytes</source>
        <translation>File %1 &lt; %2bytes<byte value="xd"/>
One message have size %2 bytes</translation>
    </message>
    <message>
        <source>Файл %1 не найден!<byte value="xd"/>
 Возможно он был перемещен или удален</source>
        <translation>File %1 not found!<byte value="xd"/>
 It may have been moved or deleted</translation>
    </message>
    <message>
        <source>FILE INFO:</source>
        <translation>FILE INFO:</translation>
    </message>
    <message>
        <source>CORVANE - OPEN FILE FOR CHANGE</source>
        <translation>CORVANE - OPEN FILE FOR CHANGE</translation>
    </message>
    <message>
        <source>CORVANE - CURRENT TYPE: BUKA: АВ. SAVE AS...</source>
        <translation>CORVANE - CURRENT TYPE: BUKA: AV. SAVE AS...</translation>
    </message>
    <message>
        <source>CORVANE - CURRENT TYPE: JA2:ENG.,UB:ENG.&amp;RUS. SAVE AS...</source>
        <translation>CORVANE - CURRENT TYPE: JA2:ENG.,UB:ENG.&amp;RUS. SAVE AS...</translation>
    </message>
    <message>
        <source>Buka:АВ</source>
        <translation>Buka:AV</translation>
    </message>
    <message>
        <source>Ja2:eng.,UB:eng.&amp;rus.</source>
        <translation>Ja2:eng.,UB:eng.&amp;rus.</translation>
    </message>
    <message>
        <source>... и ещё %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>CORVANE - ИМПОРТ JSON ДВИЖКА...</source>
        <translation>CORVANE - IMPORT ENGINE JSON...</translation>
    </message>
    <message>
        <source>CORVANE - ЭКСПОРТ JSON ДВИЖКА...</source>
        <translation>CORVANE - EXPORT ENGINE JSON...</translation>
    </message>
    <message>
        <source>В файле нет сценариев персонажей.</source>
        <translation>The file holds no character's script.</translation>
    </message>
    <message>
        <source>Файл %1 не принят:<byte value="xd"/>
%2</source>
        <translation>The file %1 is refused:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Чей сценарий взять из файла?</source>
        <translation>Whose script to take from the file?</translation>
    </message>
    <message>
        <source>Чей это сценарий?</source>
        <translation>Whose script is this?</translation>
    </message>
    <message>
        <source>Документ не записать в JSON движка:<byte value="xd"/>
%1</source>
        <translation>The document cannot be written as the engine's JSON:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Записано в %1, но из этого JSON игра выполнит записи не так, как из файла NPC:<byte value="xd"/>
%2</source>
        <translation>Written to %1, but from this JSON the game runs these records otherwise than from the NPC file:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Записать сценарий без этих байтов?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Write the script without these bytes?</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n байт, а у файла NPC их %2|%1: %n байта, а у файла NPC их %2|%1: %n байт, а у файла NPC их %2</source>
        <translation>
            <numerusform>%1: %n byte, an NPC file has %2</numerusform>
            <numerusform>%1: %n bytes, an NPC file has %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Чтение %1...</source>
        <translation>Reading %1...</translation>
    </message>
</context>
<context>
    <name>CsvRows</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>кавычка внутри поля, которое начинается не с неё</source>
        <translation>a quote inside a field that does not begin with one</translation>
    </message>
    <message>
        <source>поле в кавычках не закрыто</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <source>текст после закрывающей кавычки поля</source>
        <translation>text after the closing quote of a field</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Show NPC speech dialogs</source>
        <translation>Show NPC speech dialogs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Show Action codes</source>
        <translation>Show Action codes</translation>
    </message>
    <message>
        <source>Show Input codes</source>
        <translation>Show Input codes</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Show Items</translation>
    </message>
    <message>
        <source>Show NPC Names</source>
        <translation>Show NPC Names</translation>
    </message>
    <message>
        <source>Show Quests(give)</source>
        <translation>Show Quests(give)</translation>
    </message>
    <message>
        <source>Show Quests(take)</source>
        <translation>Show Quests(take)</translation>
    </message>
    <message>
        <source>Show Trigers</source>
        <translation>Show Trigers</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Папка...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>Next	+</source>
        <translation>Next	+</translation>
    </message>
    <message>
        <source>Back	-</source>
        <translation>Back	-</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Все записи</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>Импорт JSON движка...</source>
        <translation>Import engine JSON...</translation>
    </message>
    <message>
        <source>Экспорт JSON движка...</source>
        <translation>Export engine JSON...</translation>
    </message>
    <message>
        <source>Схема переходов</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Фразы...</source>
        <translation>Phrases...</translation>
    </message>
    <message>
        <source>Экспорт фраз для перевода...</source>
        <translation>Export phrases for translation...</translation>
    </message>
    <message>
        <source>Импорт перевода фраз...</source>
        <translation>Import a translation of the phrases...</translation>
    </message>
    <message>
        <source>Проба разговора...</source>
        <translation>Try conversation...</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>EDIT %1</source>
        <translation>EDIT %1</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDIT</translation>
    </message>
    <message>
        <source>Can`t overwrite current Word as Byte</source>
        <translation>Can`t overwrite current Word as Byte</translation>
    </message>
    <message>
        <source>Can`t overwrite current Byte as Word</source>
        <translation>Can`t overwrite current Byte as Word</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Select byte</source>
        <translation>Select byte</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Encode number as</source>
        <translation>Encode number as</translation>
    </message>
    <message>
        <source>&amp;Word (Max. 65535)</source>
        <translation>&amp;Word (Max. 65535)</translation>
    </message>
    <message>
        <source>&amp;Byte (255)</source>
        <translation>&amp;Byte (255)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Недопустимый ввод данных</source>
        <translation>Invalid data input</translation>
    </message>
    <message>
        <source>Программа вызвала неустранимую ошибку в памяти</source>
        <translation>The program caused an unrecoverable memory error</translation>
    </message>
    <message>
        <source>Неверный размер файла</source>
        <translation>Wrong file size</translation>
    </message>
    <message>
        <source>FILE NOT SAVE</source>
        <translation>FILE NOT SAVED</translation>
    </message>
    <message>
        <source>Для определения формата файла его нужно сначала открыть!</source>
        <translation>Open the file first to find out its format!</translation>
    </message>
    <message>
        <source>Ошибка во время чтения файла</source>
        <translation>Error while reading the file</translation>
    </message>
    <message>
        <source>Ошибка во время создания файла</source>
        <translation>Error while creating the file</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла</source>
        <translation>Error while saving the file</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>Омерта освобождена</source>
        <translation>Omerta liberated</translation>
    </message>
    <message>
        <source>Драссен освобожден</source>
        <translation>Drassen liberated</translation>
    </message>
    <message>
        <source>Сан-Мона освобождена</source>
        <translation>San Mona liberated</translation>
    </message>
    <message>
        <source>Камбрия освобождена</source>
        <translation>Cambria liberated</translation>
    </message>
    <message>
        <source>Альма освобождена</source>
        <translation>Alma liberated</translation>
    </message>
    <message>
        <source>Грам освобожден</source>
        <translation>Grumm liberated</translation>
    </message>
    <message>
        <source>Тикса освобождена</source>
        <translation>Tixa liberated</translation>
    </message>
    <message>
        <source>Читзена освобождена</source>
        <translation>Chitzena liberated</translation>
    </message>
    <message>
        <source>Эстони освобождена</source>
        <translation>Estoni liberated</translation>
    </message>
    <message>
        <source>Балайм освобожден</source>
        <translation>Balime liberated</translation>
    </message>
    <message>
        <source>Орта освобождена</source>
        <translation>Orta liberated</translation>
    </message>
    <message>
        <source>Медуна освобождена</source>
        <translation>Meduna liberated</translation>
    </message>
    <message>
        <source>Пакос напуган</source>
        <translation>Pacos is scared</translation>
    </message>
    <message>
        <source>Фатима прочитала письмо</source>
        <translation>Fatima has read the letter</translation>
    </message>
    <message>
        <source>Фатима не поверила игроку</source>
        <translation>Fatima did not believe the player</translation>
    </message>
    <message>
        <source>Димитрий (#060) погиб</source>
        <translation>Dimitri (#060) is dead</translation>
    </message>
    <message>
        <source>Фатима заверила Димитрия, что с ней не враги</source>
        <translation>Fatima assured Dimitri that the people with her are not enemies</translation>
    </message>
    <message>
        <source>Карлос сказал &apos;Все стоять!...&apos;</source>
        <translation>Carlos said &apos;Everybody freeze!...&apos;</translation>
    </message>
    <message>
        <source>Фатима сказала о прочтенном письме</source>
        <translation>Fatima told about the letter she has read</translation>
    </message>
    <message>
        <source>Фатима подошла к убежищу мятежников</source>
        <translation>Fatima came to the rebels&apos; hideout</translation>
    </message>
    <message>
        <source>Димитрий сказал, что у Фатимы есть доказательства</source>
        <translation>Dimitri said that Fatima has proof</translation>
    </message>
    <message>
        <source>Мигель подслушал разговор</source>
        <translation>Miguel overheard the conversation</translation>
    </message>
    <message>
        <source>Мигель попросил показать ему письмо</source>
        <translation>Miguel asked to be shown the letter</translation>
    </message>
    <message>
        <source>Мигель прочитал письмо</source>
        <translation>Miguel has read the letter</translation>
    </message>
    <message>
        <source>Айра перебила Мигеля во время чтения письма</source>
        <translation>Ira interrupted Miguel while he was reading the letter</translation>
    </message>
    <message>
        <source>Повстанцы враги</source>
        <translation>The rebels are enemies</translation>
    </message>
    <message>
        <source>Фатима вступала в разговор до передачи ей письма</source>
        <translation>Fatima talked before she was given the letter</translation>
    </message>
    <message>
        <source>Квест №_1 - доставить продовольствие из Драссена - уже получен</source>
        <translation>Quest #1 - bring food from Drassen - already received</translation>
    </message>
    <message>
        <source>Мигель предложил нанять Айру</source>
        <translation>Miguel offered to recruit Ira</translation>
    </message>
    <message>
        <source>Пакос ранен/убит</source>
        <translation>Pacos wounded/killed</translation>
    </message>
    <message>
        <source>Пакос в секторе A10</source>
        <translation>Pacos in sector A10</translation>
    </message>
    <message>
        <source>Данный сектор безопасен</source>
        <translation>This sector is safe</translation>
    </message>
    <message>
        <source>Покупки (Bobby Ray) в пути</source>
        <translation>Purchases (Bobby Ray&apos;s) on the way</translation>
    </message>
    <message>
        <source>Покупки (Bobby Ray) в Драссене</source>
        <translation>Purchases (Bobby Ray&apos;s) in Drassen</translation>
    </message>
    <message>
        <source>Тригер 33=TRUE и еще не прошло 2-х часов</source>
        <translation>Trigger 33=TRUE and 2 hours have not passed yet</translation>
    </message>
    <message>
        <source>Тригер 33=TRUE, а Тригер 34=FALSE (уже прошло более 2-х часов)</source>
        <translation>Trigger 33=TRUE and trigger 34=FALSE (more than 2 hours have passed)</translation>
    </message>
    <message>
        <source>Игрок заметил недостачу в покупках</source>
        <translation>The player noticed that some purchases are missing</translation>
    </message>
    <message>
        <source>Тригер 36=TRUE и Пабло уже был предупрежден игроком</source>
        <translation>Trigger 36=TRUE and Pablo has already been warned by the player</translation>
    </message>
    <message>
        <source>Пабло спиздел часть покупок</source>
        <translation>Pablo nicked some of the purchases</translation>
    </message>
    <message>
        <source>Пабло вернул вещи и тригер 37 переводиться в значение False</source>
        <translation>Pablo gave the goods back and trigger 37 is set to False</translation>
    </message>
    <message>
        <source>Мигель может присоединится к отряду</source>
        <translation>Miguel can join the squad</translation>
    </message>
    <message>
        <source>Пабло получил взятку</source>
        <translation>Pablo took a bribe</translation>
    </message>
    <message>
        <source>В данный момент Небесный Всадник сопровождается</source>
        <translation>Skyrider is being escorted right now</translation>
    </message>
    <message>
        <source>Всадник подошел к вертолету в Драссене</source>
        <translation>Skyrider reached the helicopter in Drassen</translation>
    </message>
    <message>
        <source>Небесный Всадник объяснил условия сделки</source>
        <translation>Skyrider explained the terms of the deal</translation>
    </message>
    <message>
        <source>Игрок уже (хотя бы один раз) смотрел на карте зону обстрела ПВО</source>
        <translation>The player has looked at the SAM coverage on the map (at least once)</translation>
    </message>
    <message>
        <source>НПЦ должен деньги</source>
        <translation>NPC owes money</translation>
    </message>
    <message>
        <source>НПЦ ранен</source>
        <translation>NPC is wounded</translation>
    </message>
    <message>
        <source>НПЦ был ранен игроком</source>
        <translation>NPC was wounded by the player</translation>
    </message>
    <message>
        <source>Отец Джон Уокер узнал о проблеме с продовольствием</source>
        <translation>Father John Walker learned of the food problem</translation>
    </message>
    <message>
        <source>Айра не в секторе</source>
        <translation>Ira is not in the sector</translation>
    </message>
    <message>
        <source>Айра разговаривает с Джоном Уокером</source>
        <translation>Ira is talking with John Walker</translation>
    </message>
    <message>
        <source>Квест №_1 -доставить продовольствие- завершен</source>
        <translation>Quest #1 -bring food- completed</translation>
    </message>
    <message>
        <source>Пабло уже пизданул что-то из последнего груза</source>
        <translation>Pablo has already nicked something from the last shipment</translation>
    </message>
    <message>
        <source>Последний груз поврежден</source>
        <translation>The last shipment is damaged</translation>
    </message>
    <message>
        <source>Последний груз доставлен в другой аэропорт</source>
        <translation>The last shipment was delivered to another airport</translation>
    </message>
    <message>
        <source>Прошло 24 часа с тех пор как было сообщено о том, что последний груз доставлен в другой аэропорт</source>
        <translation>24 hours have passed since the player was told that the last shipment was delivered to another airport</translation>
    </message>
    <message>
        <source>Последний груз прибыл поврежденным. 56 to False</source>
        <translation>The last shipment arrived damaged. 56 to False</translation>
    </message>
    <message>
        <source>Последний груз пропал навсегда. Turn 56 False</source>
        <translation>The last shipment is lost for good. Turn 56 False</translation>
    </message>
    <message>
        <source>Следующий груз может быть (случайный выбор) потерян</source>
        <translation>The next shipment may be (random choice) lost</translation>
    </message>
    <message>
        <source>Следующий груз может быть (случайный выбор) задержан</source>
        <translation>The next shipment may be (random choice) delayed</translation>
    </message>
    <message>
        <source>Посылка средних размеров</source>
        <translation>Medium-sized package</translation>
    </message>
    <message>
        <source>Посылка большая</source>
        <translation>Large package</translation>
    </message>
    <message>
        <source>Дорин осознала свою ошибку</source>
        <translation>Doreen has realised her mistake</translation>
    </message>
    <message>
        <source>Игрок уже говорил с Гордоном</source>
        <translation>The player has already talked with Gordon</translation>
    </message>
    <message>
        <source>Айра все еще НПЦ и сектор A10-2 не посещался</source>
        <translation>Ira is still an NPC and sector A10-2 has not been visited</translation>
    </message>
    <message>
        <source>Динамо попросил первую помощь</source>
        <translation>Dynamo asked for first aid</translation>
    </message>
    <message>
        <source>Динамо может быть нанят</source>
        <translation>Dynamo can be recruited</translation>
    </message>
    <message>
        <source>Шенк хочет вступить в отряд</source>
        <translation>Shank wants to join the squad</translation>
    </message>
    <message>
        <source>НПЦ нуждается в медицинской помощи</source>
        <translation>NPC needs medical help</translation>
    </message>
    <message>
        <source>У игрока есть голова террориста и Кармэн в Сан-Моне</source>
        <translation>The player has a terrorist&apos;s head and Carmen is in San Mona</translation>
    </message>
    <message>
        <source>У игрока есть голова террориста и Кармэн в Камбрии</source>
        <translation>The player has a terrorist&apos;s head and Carmen is in Cambria</translation>
    </message>
    <message>
        <source>У игрока есть голова террориста и Кармэн в Драссене</source>
        <translation>The player has a terrorist&apos;s head and Carmen is in Drassen</translation>
    </message>
    <message>
        <source>Отец выпил</source>
        <translation>Father has had a drink</translation>
    </message>
    <message>
        <source>В отряде есть раненный наемник и он в пределах 8-и клеток от НПЦ</source>
        <translation>The squad has a wounded merc within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>1 и только 1 раненный наемник в пределах 8-и клеток от НПЦ</source>
        <translation>Exactly 1 wounded merc within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>Более чем один раненный наемник в пределах 8-и клеток от НПЦ</source>
        <translation>More than one wounded merc within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>Бренда в магазине</source>
        <translation>Brenda is in the shop</translation>
    </message>
    <message>
        <source>Бренда убита</source>
        <translation>Brenda has been killed</translation>
    </message>
    <message>
        <source>Бренда дома</source>
        <translation>Brenda is at home</translation>
    </message>
    <message>
        <source>НПЦ стал врагом</source>
        <translation>NPC has become an enemy</translation>
    </message>
    <message>
        <source>Сила говорящего &gt;= 84 и &lt;3-е мужчин рядом</source>
        <translation>Speaker&apos;s strength &gt;= 84 and fewer than 3 men nearby</translation>
    </message>
    <message>
        <source>Сила говорящего &gt;= 84 и более чем 3-е мужчин рядом</source>
        <translation>Speaker&apos;s strength &gt;= 84 and more than 3 men nearby</translation>
    </message>
    <message>
        <source>Ганс разрешает увидеться с Тони</source>
        <translation>Hans lets the player see Tony</translation>
    </message>
    <message>
        <source>Ганс переместился на координаты - 13523</source>
        <translation>Hans moved to position - 13523</translation>
    </message>
    <message>
        <source>Тони сегодня не доступен</source>
        <translation>Tony is not available today</translation>
    </message>
    <message>
        <source>С НПЦ говорит женщина</source>
        <translation>A woman is talking to the NPC</translation>
    </message>
    <message>
        <source>Игрок уже пользовался услугами борделя</source>
        <translation>The player has already used the brothel&apos;s services</translation>
    </message>
    <message>
        <source>Карла свобода</source>
        <translation>Carla is free</translation>
    </message>
    <message>
        <source>Синди свобода</source>
        <translation>Cindy is free</translation>
    </message>
    <message>
        <source>Бамби свобода</source>
        <translation>Bambi is free</translation>
    </message>
    <message>
        <source>Нет свободных девочек</source>
        <translation>No girl is free</translation>
    </message>
    <message>
        <source>?Игрок ждал пока девочки освободятся</source>
        <translation>?The player waited for the girls to be free</translation>
    </message>
    <message>
        <source>Игрок заплаптил деньги и может войти</source>
        <translation>The player has paid and may go in</translation>
    </message>
    <message>
        <source>Mercs walked by goon</source>
        <translation>Mercs walked by goon</translation>
    </message>
    <message>
        <source>Более чем 1-н наемник в пределах 3-х клеток от НПЦ</source>
        <translation>More than 1 merc within 3 tiles of the NPC</translation>
    </message>
    <message>
        <source>Хотя бы один наемник находится в пределах 3-х клеток от НПЦ</source>
        <translation>At least one merc is within 3 tiles of the NPC</translation>
    </message>
    <message>
        <source>Люди Босса ожидают посещения игрока</source>
        <translation>Kingpin&apos;s men expect the player&apos;s visit</translation>
    </message>
    <message>
        <source>Дэррен (#087) ждет деньги (ставку) от игрока</source>
        <translation>Darren (#087) is waiting for money (the stake) from the player</translation>
    </message>
    <message>
        <source>Игрок в пределах 5-и клеток и НПЦ виден</source>
        <translation>The player is within 5 tiles and the NPC is visible</translation>
    </message>
    <message>
        <source>Кармэн в Сан-Моне</source>
        <translation>Carmen is in San Mona</translation>
    </message>
    <message>
        <source>Игрок уже говорил с Кармэном</source>
        <translation>The player has already talked with Carmen</translation>
    </message>
    <message>
        <source>Люди Босса знают об украденных деньгах</source>
        <translation>Kingpin&apos;s men know about the stolen money</translation>
    </message>
    <message>
        <source>Игрок вернул деньги Боссу</source>
        <translation>The player gave the money back to Kingpin</translation>
    </message>
    <message>
        <source>Фрэнку были даны деньги (не при покупке спиртного)</source>
        <translation>Frank was given money (not for buying alcohol)</translation>
    </message>
    <message>
        <source>Игроку сообщили о Боссе, желающем посмотреть бой</source>
        <translation>The player was told that Kingpin wants to watch a fight</translation>
    </message>
    <message>
        <source>Бойцам клуба нужен отдых и Дэррен (#087) сообщил об этом игроку (обновляется каждый день)</source>
        <translation>The club&apos;s fighters need rest and Darren (#087) told the player so (renewed every day)</translation>
    </message>
    <message>
        <source>Джои сопровождается</source>
        <translation>Joey is being escorted</translation>
    </message>
    <message>
        <source>Джои в секторе C5 (Сан-Мона)</source>
        <translation>Joey is in sector C5 (San Mona)</translation>
    </message>
    <message>
        <source>Джои в 5 клетках от Марты (#109), в секторе G8 (Камбрия)</source>
        <translation>Joey is within 5 tiles of Martha (#109), in sector G8 (Cambria)</translation>
    </message>
    <message>
        <source>Джои погиб!</source>
        <translation>Joey is dead!</translation>
    </message>
    <message>
        <source>Хотя бы один наемник в 5 клетках от Марты</source>
        <translation>At least one merc within 5 tiles of Martha</translation>
    </message>
    <message>
        <source>Спайк переместился на клетку с координатами -  9817</source>
        <translation>Spike moved to the tile at position -  9817</translation>
    </message>
    <message>
        <source>Энжела предложил купить кожаную куртку с кевларом</source>
        <translation>Angel offered to sell a leather jacket with Kevlar</translation>
    </message>
    <message>
        <source>Энжела продал кожаную куртку с кевларом</source>
        <translation>Angel sold a leather jacket with Kevlar</translation>
    </message>
    <message>
        <source>Мария сопровождается</source>
        <translation>Maria is being escorted</translation>
    </message>
    <message>
        <source>Мария сопровождена в магазин Энжела</source>
        <translation>Maria has been escorted to Angel&apos;s shop</translation>
    </message>
    <message>
        <source>Игрок хочет купить &apos;кож. куртку с кевларом&apos;</source>
        <translation>The player wants to buy a &apos;leather jacket with Kevlar&apos;</translation>
    </message>
    <message>
        <source>Освобождение Марии было замечено, и теперь люди Босса - враги</source>
        <translation>Maria&apos;s escape was noticed, and Kingpin&apos;s men are enemies now</translation>
    </message>
    <message>
        <source>Энжел пообещал отдать бумаги (право собственности) на магазин</source>
        <translation>Angel promised to hand over the papers (the deed) to the shop</translation>
    </message>
    <message>
        <source>Квест №_6 -Мария спасена- выполнен</source>
        <translation>Quest #6 -Maria rescued- done</translation>
    </message>
    <message>
        <source>Игрок оказал медицинскую помощь НПЦ (сегодня)</source>
        <translation>The player gave the NPC medical help (today)</translation>
    </message>
    <message>
        <source>Дорин (#139) сказала о дружбе с королевой</source>
        <translation>Doreen (#139) told of her friendship with the queen</translation>
    </message>
    <message>
        <source>Пабло уже был подкуплен и не ворует у игрока</source>
        <translation>Pablo has been bribed and does not steal from the player</translation>
    </message>
    <message>
        <source>Груз получен, но пропал из-за низкой лояльности</source>
        <translation>Shipment received, but lost because of low loyalty</translation>
    </message>
    <message>
        <source>Вертолет - в рабочем состоянии</source>
        <translation>The helicopter is in working order</translation>
    </message>
    <message>
        <source>Игрок дал денег &gt;= $1000</source>
        <translation>The player gave money &gt;= $1000</translation>
    </message>
    <message>
        <source>Игрок дал денег &lt; $1000</source>
        <translation>The player gave money &lt; $1000</translation>
    </message>
    <message>
        <source>Вальдо (#138) согласен починить вертолет</source>
        <translation>Waldo (#138) agrees to repair the helicopter</translation>
    </message>
    <message>
        <source>Вертолет был уничтожен</source>
        <translation>The helicopter has been destroyed</translation>
    </message>
    <message>
        <source>Вальдо (#138) сообщил о пилоте</source>
        <translation>Waldo (#138) told of the pilot</translation>
    </message>
    <message>
        <source>Отец сообщил о пропаже трупов</source>
        <translation>Father told of the missing corpses</translation>
    </message>
    <message>
        <source>Отец сообщил о семье Чивальдори</source>
        <translation>Father told of the Chivaldori family</translation>
    </message>
    <message>
        <source>Отец сообщил о жуках</source>
        <translation>Father told of the bugs</translation>
    </message>
    <message>
        <source>Нормальная лояльность</source>
        <translation>Normal loyalty</translation>
    </message>
    <message>
        <source>Низкая лояльность</source>
        <translation>Low loyalty</translation>
    </message>
    <message>
        <source>Высокая лояльность</source>
        <translation>High loyalty</translation>
    </message>
    <message>
        <source>?Игрок убил гражданского</source>
        <translation>?The player killed a civilian</translation>
    </message>
    <message>
        <source>Игрок уже давал головы Кармэну</source>
        <translation>The player has already given heads to Carmen</translation>
    </message>
    <message>
        <source>Данный сектор G9 (Камбрия)</source>
        <translation>This sector is G9 (Cambria)</translation>
    </message>
    <message>
        <source>Данный сектор C5 (Сан-Мона)</source>
        <translation>This sector is C5 (San Mona)</translation>
    </message>
    <message>
        <source>Данный сектор C13 (Драссен)</source>
        <translation>This sector is C13 (Drassen)</translation>
    </message>
    <message>
        <source>У Кармена есть как минимум 10000$</source>
        <translation>Carmen has at least $10000</translation>
    </message>
    <message>
        <source>Игрок нанял Слая (#064) уже более чем 48 часов назад</source>
        <translation>The player hired Slay (#064) more than 48 hours ago</translation>
    </message>
    <message>
        <source>Кармэн (#078) подозревает Слая (#064)</source>
        <translation>Carmen (#078) suspects Slay (#064)</translation>
    </message>
    <message>
        <source>Слай (#064) в данном секторе</source>
        <translation>Slay (#064) is in this sector</translation>
    </message>
    <message>
        <source>Кармэн (#078) предупреждает в последний раз</source>
        <translation>Carmen (#078) gives his last warning</translation>
    </message>
    <message>
        <source>Винс (#069) требует оплаты</source>
        <translation>Vince (#069) demands payment</translation>
    </message>
    <message>
        <source>Винс (#069) ждет оплаты (обновляется каждый день)</source>
        <translation>Vince (#069) is waiting for payment (renewed every day)</translation>
    </message>
    <message>
        <source>Игрок украл медикаменты со склада госпиталя</source>
        <translation>The player stole medical supplies from the hospital store</translation>
    </message>
    <message>
        <source>Игрок СНОВА украл медикаменты со склада госпиталя</source>
        <translation>The player stole medical supplies from the hospital store AGAIN</translation>
    </message>
    <message>
        <source>Винс (#069) может быть нанят</source>
        <translation>Vince (#069) can be recruited</translation>
    </message>
    <message>
        <source>Винс (#069) все еще доктор</source>
        <translation>Vince (#069) is still a doctor</translation>
    </message>
    <message>
        <source>Винс (#069) был нанят</source>
        <translation>Vince (#069) has been recruited</translation>
    </message>
    <message>
        <source>Слай (#065) предложил сделку</source>
        <translation>Slay (#065) offered a deal</translation>
    </message>
    <message>
        <source>Все террористы убиты</source>
        <translation>All terrorists killed</translation>
    </message>
    <message>
        <source>Мария (#088) осталась во вражеском секторе</source>
        <translation>Maria (#088) stayed behind in an enemy sector</translation>
    </message>
    <message>
        <source>Всадник (#097) остался во вражеском секторе</source>
        <translation>Skyrider (#097) stayed behind in an enemy sector</translation>
    </message>
    <message>
        <source>Джои (#090) остался во вражеском секторе</source>
        <translation>Joey (#090) stayed behind in an enemy sector</translation>
    </message>
    <message>
        <source>Джон (#118) остался во вражеском секторе</source>
        <translation>John (#118) stayed behind in an enemy sector</translation>
    </message>
    <message>
        <source>Мэри (#119) осталась во вражеском секторе</source>
        <translation>Mary (#119) stayed behind in an enemy sector</translation>
    </message>
    <message>
        <source>Вальтер (#131) был подкуплен</source>
        <translation>Walter (#131) has been bribed</translation>
    </message>
    <message>
        <source>Шенк (#067) в отряде, но говорит в данный момент не он</source>
        <translation>Shank (#067) is in the squad, but he is not the one talking now</translation>
    </message>
    <message>
        <source>Игрок уже говорил с Бешенным (#072)</source>
        <translation>The player has already talked with Maddog (#072)</translation>
    </message>
    <message>
        <source>Джейк (#113) сообщил о Шенке (#067)</source>
        <translation>Jake (#113) told of Shank (#067)</translation>
    </message>
    <message>
        <source>Шенк (#067) не в секторе</source>
        <translation>Shank (#067) is not in the sector</translation>
    </message>
    <message>
        <source>Квест - Убить Кошек - выполнен более чем за 2 дня</source>
        <translation>Quest - Kill the cats - done in more than 2 days</translation>
    </message>
    <message>
        <source>Угроза подействовала на Арманда (#122)</source>
        <translation>The threat worked on Armand (#122)</translation>
    </message>
    <message>
        <source>Дейдрана УБИТА!</source>
        <translation>Deidranna is DEAD!</translation>
    </message>
    <message>
        <source>Говорящий наемник из AIM или в отряде есть наемник из AIM и  он находится не далее, чем в 10 клетках</source>
        <translation>The talking merc is from AIM, or the squad has an AIM merc who is no more than 10 tiles away</translation>
    </message>
    <message>
        <source>Данная шахта заброшена</source>
        <translation>This mine is abandoned</translation>
    </message>
    <message>
        <source>Данная шахта истощенна</source>
        <translation>This mine is exhausted</translation>
    </message>
    <message>
        <source>Низкая лояльность в освобожденном городе (маленький доход с данной шахты)</source>
        <translation>Low loyalty in the liberated town (small income from this mine)</translation>
    </message>
    <message>
        <source>Жуки захватили данную шахту</source>
        <translation>Bugs have taken this mine</translation>
    </message>
    <message>
        <source>Игрок ПОТЕРЯЛ данную шахту</source>
        <translation>The player has LOST this mine</translation>
    </message>
    <message>
        <source>Данная шахта работает на ПОЛНУЮ мощность</source>
        <translation>This mine works at FULL capacity</translation>
    </message>
    <message>
        <source>Говорящий наемник-Динамо или Динамо в пределах 10 клеток от говорящего наемника</source>
        <translation>The talking merc is Dynamo, or Dynamo is within 10 tiles of the talking merc</translation>
    </message>
    <message>
        <source>Фред (#106) сообщил о жуках</source>
        <translation>Fred (#106) told of the bugs</translation>
    </message>
    <message>
        <source>Мэтт (#148) сообщил о жуках</source>
        <translation>Matt (#148) told of the bugs</translation>
    </message>
    <message>
        <source>Освальд (#156) сообщил о жуках</source>
        <translation>Oswald (#156) told of the bugs</translation>
    </message>
    <message>
        <source>Кэльвин (#157) сообщил о жуках</source>
        <translation>Calvin (#157) told of the bugs</translation>
    </message>
    <message>
        <source>Карл (#158) сообщил о жуках</source>
        <translation>Carl (#158) told of the bugs</translation>
    </message>
    <message>
        <source>Кубок Удачи украден из музея</source>
        <translation>The Chalice of Chance has been stolen from the museum</translation>
    </message>
    <message>
        <source>Джон (#118) сопровождается</source>
        <translation>John (#118) is being escorted</translation>
    </message>
    <message>
        <source>Мэри (#119) и Джон (#118) сопровождаются</source>
        <translation>Mary (#119) and John (#118) are being escorted</translation>
    </message>
    <message>
        <source>Мэри (#119) жива</source>
        <translation>Mary (#119) is alive</translation>
    </message>
    <message>
        <source>Мэри (#119) сопровождается</source>
        <translation>Mary (#119) is being escorted</translation>
    </message>
    <message>
        <source>Мэри (#119) умирает</source>
        <translation>Mary (#119) is dying</translation>
    </message>
    <message>
        <source>Джон (#118) жив</source>
        <translation>John (#118) is alive</translation>
    </message>
    <message>
        <source>Джон (#118) умирает</source>
        <translation>John (#118) is dying</translation>
    </message>
    <message>
        <source>Джон (#118) или Мэри (#119) доставлены в аэропорт Драссена (B13)</source>
        <translation>John (#118) or Mary (#119) brought to the Drassen airport (B13)</translation>
    </message>
    <message>
        <source>Мэри (#119) убита</source>
        <translation>Mary (#119) has been killed</translation>
    </message>
    <message>
        <source>?Шахтеры работают</source>
        <translation>?The miners are working</translation>
    </message>
    <message>
        <source>?Игрок уже угрожал Сержанту (#121)</source>
        <translation>?The player has already threatened the Sergeant (#121)</translation>
    </message>
    <message>
        <source>Шиз (#146) объяснил свою ситуацию</source>
        <translation>Madlab (#146) explained his situation</translation>
    </message>
    <message>
        <source>Шиз (#146) ждет оружие</source>
        <translation>Madlab (#146) is waiting for a gun</translation>
    </message>
    <message>
        <source>Шиз (#146) ждет видеокамеру</source>
        <translation>Madlab (#146) is waiting for a video camera</translation>
    </message>
    <message>
        <source>Состояния инвентаря &lt; 70</source>
        <translation>Inventory condition &lt; 70</translation>
    </message>
    <message>
        <source>Шиз (#146) сказал о плохом оружие</source>
        <translation>Madlab (#146) spoke of a bad gun</translation>
    </message>
    <message>
        <source>Шиз (#146) сказал о плохой видеокамере</source>
        <translation>Madlab (#146) spoke of a bad video camera</translation>
    </message>
    <message>
        <source>Робот готов!</source>
        <translation>The robot is ready!</translation>
    </message>
    <message>
        <source>Первый робот уничтожен</source>
        <translation>The first robot has been destroyed</translation>
    </message>
    <message>
        <source>Шизу (#146) нужна хорошая видеокамера</source>
        <translation>Madlab (#146) needs a good video camera</translation>
    </message>
    <message>
        <source>Робот готов во второй раз!</source>
        <translation>The robot is ready for the second time!</translation>
    </message>
    <message>
        <source>Второй робот уничтожен</source>
        <translation>The second robot has been destroyed</translation>
    </message>
    <message>
        <source>Mines explained to player</source>
        <translation>Mines explained to player</translation>
    </message>
    <message>
        <source>Динамо (#066) в секторе J9.</source>
        <translation>Dynamo (#066) is in sector J9.</translation>
    </message>
    <message>
        <source>Динамо (#066) жив.</source>
        <translation>Dynamo (#066) is alive.</translation>
    </message>
    <message>
        <source>Наемник не дрался, но может; и произошло меньше чем 3 боя</source>
        <translation>The merc has not fought but can; and fewer than 3 fights have taken place</translation>
    </message>
    <message>
        <source>Игрок получает доход с шахт - в Драссене, Камбрии, Альме и Читзене</source>
        <translation>The player gets income from the mines in Drassen, Cambria, Alma and Chitzena</translation>
    </message>
    <message>
        <source>Игрок уже был в K4_b1</source>
        <translation>The player has already been in K4_b1</translation>
    </message>
    <message>
        <source>Брюстер (#134) разговаривает до того как охрана(?жена) убита</source>
        <translation>Brewster (#134) talks before the guard(?wife) is killed</translation>
    </message>
    <message>
        <source>Гордон (#103) убит</source>
        <translation>Gordon (#103) has been killed</translation>
    </message>
    <message>
        <source>Эрнест (#105) сообщил об оружии</source>
        <translation>Ernest (#105) told of the weapons</translation>
    </message>
    <message>
        <source>Это - первый бармен</source>
        <translation>This is the first bartender</translation>
    </message>
    <message>
        <source>Это - второй бармен</source>
        <translation>This is the second bartender</translation>
    </message>
    <message>
        <source>Это - третий бармен</source>
        <translation>This is the third bartender</translation>
    </message>
    <message>
        <source>Это - четвертый бармен</source>
        <translation>This is the fourth bartender</translation>
    </message>
    <message>
        <source>Мэнни - бармен</source>
        <translation>Manny is a bartender</translation>
    </message>
    <message>
        <source>Еще ничего не ремонтировалось (Некоторые предметы в рабочем состаянии, но не дают ни какого преимущества игроку)</source>
        <translation>Nothing has been repaired yet (some items work but give the player no advantage)</translation>
    </message>
    <message>
        <source>Игрок уже покупал у Говорда (#125)</source>
        <translation>The player has already bought from Howard (#125)</translation>
    </message>
    <message>
        <source>Дейв (#115) продал машину</source>
        <translation>Dave (#115) sold the car</translation>
    </message>
    <message>
        <source>Дейв (#115) готовит машину</source>
        <translation>Dave (#115) is getting the car ready</translation>
    </message>
    <message>
        <source>Дейв (#115) ждет деньги за машину</source>
        <translation>Dave (#115) is waiting for the money for the car</translation>
    </message>
    <message>
        <source>У Дейва есть бензин (каждый день случайно)</source>
        <translation>Dave has gas (random, every day)</translation>
    </message>
    <message>
        <source>Машина готова</source>
        <translation>The car is ready</translation>
    </message>
    <message>
        <source>Первый бой выгран игроком</source>
        <translation>The player won the first fight</translation>
    </message>
    <message>
        <source>Робот взят</source>
        <translation>The robot has been taken</translation>
    </message>
    <message>
        <source>Игрока не пускают в бойцовский клуб</source>
        <translation>The player is not let into the fight club</translation>
    </message>
    <message>
        <source>Игрок уже дрался три раза сегодня</source>
        <translation>The player has already fought three times today</translation>
    </message>
    <message>
        <source>Ганс упаменул о Джои</source>
        <translation>Hans mentioned Joey</translation>
    </message>
    <message>
        <source>?Лояльность к игроку больше 50% (Varek&apos;s function)</source>
        <translation>?Loyalty to the player above 50% (Varek&apos;s function)</translation>
    </message>
    <message>
        <source>?Лояльность к игроку хорошая (больше 80%)</source>
        <translation>?Loyalty to the player is good (above 80%)</translation>
    </message>
    <message>
        <source>Отец (#100) выпил и игра в фант. режиме</source>
        <translation>Father (#100) has had a drink and the game is in sci-fi mode</translation>
    </message>
    <message>
        <source>Микки (#096) выпил</source>
        <translation>Micky (#096) has had a drink</translation>
    </message>
    <message>
        <source>Игрок загородил проход в борделе</source>
        <translation>The player blocked the way in the brothel</translation>
    </message>
    <message>
        <source>Крысу (#081) эффективно угрожали 3 раза</source>
        <translation>Rat (#081) was threatened effectively 3 times</translation>
    </message>
    <message>
        <source>Игрок заплатил за двоих в борделе</source>
        <translation>The player paid for two in the brothel</translation>
    </message>
    <message>
        <source>Игрок освободил 2 города и Омерта-свободна</source>
        <translation>The player liberated 2 towns and Omerta is free</translation>
    </message>
    <message>
        <source>Игрок освободил 3 города и Омерта-свободна</source>
        <translation>The player liberated 3 towns and Omerta is free</translation>
    </message>
    <message>
        <source>Игрок освободил 4 города и Омерта-свободна</source>
        <translation>The player liberated 4 towns and Omerta is free</translation>
    </message>
    <message>
        <source>Мигель предложил нанять Димитрия</source>
        <translation>Miguel offered to recruit Dimitri</translation>
    </message>
    <message>
        <source>Мужчина говорит с женщиной</source>
        <translation>A man is talking to a woman</translation>
    </message>
    <message>
        <source>Дэрил(?Дарил) женился на наемнике</source>
        <translation>Daryl(?Darrel) married a merc</translation>
    </message>
    <message>
        <source>Музей открыт</source>
        <translation>The museum is open</translation>
    </message>
    <message>
        <source>Бордель открыт</source>
        <translation>The brothel is open</translation>
    </message>
    <message>
        <source>Клуб открыт</source>
        <translation>The club is open</translation>
    </message>
    <message>
        <source>Первый бой проведен</source>
        <translation>The first fight has taken place</translation>
    </message>
    <message>
        <source>Fact first battle being fought</source>
        <translation>Fact first battle being fought</translation>
    </message>
    <message>
        <source>Босс объяснил кто он</source>
        <translation>Kingpin explained who he is</translation>
    </message>
    <message>
        <source>Босса нет в офисе</source>
        <translation>Kingpin is not in his office</translation>
    </message>
    <message>
        <source>Деньги Боссу не возвращены (срок ультиматума прошел)</source>
        <translation>The money was not returned to Kingpin (the ultimatum has run out)</translation>
    </message>
    <message>
        <source>Игрок женил Дэрила(?Дарила) на Фло</source>
        <translation>The player married Daryl(?Darrel) to Flo</translation>
    </message>
    <message>
        <source>?НПЦ закрывает обзор</source>
        <translation>?The NPC blocks the view</translation>
    </message>
    <message>
        <source>Верхний и нижний уровни сектора взяты (надземный и подземный)</source>
        <translation>The upper and lower levels of the sector taken (above and below ground)</translation>
    </message>
    <message>
        <source>Верхний уровень взят</source>
        <translation>Upper level taken</translation>
    </message>
    <message>
        <source>Нижний уровень взят</source>
        <translation>Lower level taken</translation>
    </message>
    <message>
        <source>?Нужно вежливо поговорить</source>
        <translation>?Must talk politely</translation>
    </message>
    <message>
        <source>Вещь приаттачена</source>
        <translation>Item attached</translation>
    </message>
    <message>
        <source>Всадник сопровожден к вертолету</source>
        <translation>Skyrider has been escorted to the helicopter</translation>
    </message>
    <message>
        <source>НПЦ не под огнем</source>
        <translation>NPC is not under fire</translation>
    </message>
    <message>
        <source>Винс (#069) услышал о спасении Джои (#090)</source>
        <translation>Vince (#069) heard that Joey (#090) has been rescued</translation>
    </message>
    <message>
        <source>Виллис дает скидку</source>
        <translation>Willis gives a discount</translation>
    </message>
    <message>
        <source>?Фермеры (извращенцы) уничтожены</source>
        <translation>?The farmers (the perverts) have been wiped out</translation>
    </message>
    <message>
        <source>Кейт (#147) не торгует (из-за фермеров)</source>
        <translation>Keith (#147) does not trade (because of the farmers)</translation>
    </message>
    <message>
        <source>?Майк доступен для армии</source>
        <translation>?Mike is available to the army</translation>
    </message>
    <message>
        <source>Босс может послать киллеров</source>
        <translation>Kingpin may send hitmen</translation>
    </message>
    <message>
        <source>Можно заправляться в Эстони</source>
        <translation>Refuelling is possible in Estoni</translation>
    </message>
    <message>
        <source>Сигнализация в музее отключена</source>
        <translation>The museum alarm is switched off</translation>
    </message>
    <message>
        <source>Говорящий - Бешенный (#072)</source>
        <translation>The speaker is Maddog (#072)</translation>
    </message>
    <message>
        <source>Энжел отдал бумаги</source>
        <translation>Angel handed over the papers</translation>
    </message>
    <message>
        <source>Игги может быть нанят</source>
        <translation>Iggy can be recruited</translation>
    </message>
    <message>
        <source>Игрок переубедил и нанял Конрада</source>
        <translation>The player talked Conrad round and recruited him</translation>
    </message>
    <message>
        <source>НПЦ враждебен или недоволен</source>
        <translation>NPC is hostile or unhappy</translation>
    </message>
    <message>
        <source>Тони в здании</source>
        <translation>Tony is in the building</translation>
    </message>
    <message>
        <source>Шенк говорит</source>
        <translation>Shank is talking</translation>
    </message>
    <message>
        <source>Дорин жива</source>
        <translation>Doreen is alive</translation>
    </message>
    <message>
        <source>Вальдо жив</source>
        <translation>Waldo is alive</translation>
    </message>
    <message>
        <source>Перко жив</source>
        <translation>Perko is alive</translation>
    </message>
    <message>
        <source>Тони жив</source>
        <translation>Tony is alive</translation>
    </message>
    <message>
        <source>Винс (#069) жив</source>
        <translation>Vince (#069) is alive</translation>
    </message>
    <message>
        <source>Дженни жива</source>
        <translation>Jenny is alive</translation>
    </message>
    <message>
        <source>Арнольд жив</source>
        <translation>Arnie is alive</translation>
    </message>
    <message>
        <source>Ракетная винтовка существует</source>
        <translation>The rocket rifle exists</translation>
    </message>
    <message>
        <source>Гамос может быть нанят</source>
        <translation>Hamous can be recruited</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Мэри (#119) погибла (UB)</source>
        <translation>The player imported a saved game and Mary (#119) is dead (UB)</translation>
    </message>
    <message>
        <source>Джон Кульба предложил игроку нанять его (UB)</source>
        <translation>John Kulba offered himself to the player for hire (UB)</translation>
    </message>
    <message>
        <source>Текс в игре, жив и в магазине (UB)</source>
        <translation>Tex is in the game, alive and in the shop (UB)</translation>
    </message>
    <message>
        <source>Игрок уже делал покупки у Бетти (UB)</source>
        <translation>The player has already bought from Betty (UB)</translation>
    </message>
    <message>
        <source>Игрок купил одну из видеокассет с фильмами Текса (UB)</source>
        <translation>The player bought one of the videotapes of Tex&apos;s films (UB)</translation>
    </message>
    <message>
        <source>Ассортимент у Рауля изменился после последнего посещения (UB)</source>
        <translation>Raul&apos;s stock has changed since the last visit (UB)</translation>
    </message>
    <message>
        <source>Игрок угрожает Раулю (UB)</source>
        <translation>The player threatens Raul (UB)</translation>
    </message>
    <message>
        <source>Игрок уже делал покупки у Рауля (UB)</source>
        <translation>The player has already bought from Raul (UB)</translation>
    </message>
    <message>
        <source>Игрок уже угрожал Раулю (UB)</source>
        <translation>The player has already threatened Raul (UB)</translation>
    </message>
    <message>
        <source>Игрок купил барретт у Рауля (UB)</source>
        <translation>The player bought the Barrett from Raul (UB)</translation>
    </message>
    <message>
        <source>Наемник сказал фразу, когда диалоговое окно было закрыто (UB)</source>
        <translation>A merc said a phrase while the dialogue box was closed (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Мигель погиб (UB)</source>
        <translation>The player imported a saved game and Miguel is dead (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Фатима или Пакос погибли (UB)</source>
        <translation>The player imported a saved game and Fatima or Pacos are dead (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Карлос погиб (UB)</source>
        <translation>The player imported a saved game and Carlos is dead (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Айра погибла (UB)</source>
        <translation>The player imported a saved game and Ira is dead (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Димитрий погиб (UB)</source>
        <translation>The player imported a saved game and Dimitri is dead (UB)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру (UB)</source>
        <translation>The player imported a saved game (UB)</translation>
    </message>
    <message>
        <source>Игрок убил всех кошек на складе Бетти (UB)</source>
        <translation>The player killed all the cats in Betty&apos;s warehouse (UB)</translation>
    </message>
    <message>
        <source>Биггинс в отряде (UB)</source>
        <translation>Biggins is in the squad (UB)</translation>
    </message>
    <message>
        <source>Вентилятор остановлен (UB)</source>
        <translation>The fan is stopped (UB)</translation>
    </message>
    <message>
        <source>Биггинс в отряде и вентилятор остановлен (UB)</source>
        <translation>Biggins is in the squad and the fan is stopped (UB)</translation>
    </message>
    <message>
        <source>НПЦ истекает кровью</source>
        <translation>The NPC is bleeding</translation>
    </message>
    <message>
        <source>Состояние переданного предмета &lt; 50</source>
        <translation>The condition of the item handed over &lt; 50</translation>
    </message>
    <message>
        <source>Начальник тюрьмы (#102) мертв</source>
        <translation>The warden (#102) is dead</translation>
    </message>
    <message>
        <source>Сигнализация в музее сработала</source>
        <translation>The museum alarm has gone off</translation>
    </message>
    <message>
        <source>Пабло жив</source>
        <translation>Pablo is alive</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>доступ запрещён</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>доступ запрещён (файл только для чтения)</source>
        <translation>permission denied (the file is read-only)</translation>
    </message>
    <message>
        <source>это не файл, а папка</source>
        <translation>not a regular file (a directory)</translation>
    </message>
    <message>
        <source>это не файл, а канал (FIFO)</source>
        <translation>not a regular file (a FIFO)</translation>
    </message>
    <message>
        <source>это не файл, а устройство</source>
        <translation>not a regular file (a device)</translation>
    </message>
    <message>
        <source>это не файл, а сокет</source>
        <translation>not a regular file (a socket)</translation>
    </message>
    <message>
        <source>это не файл, а петля символических ссылок</source>
        <translation>not a regular file (a symbolic link loop)</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>файл слишком большой для предела размера файлов</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on device</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>имя файла не в кодировке UTF-8</source>
        <translation>the name is not valid UTF-8</translation>
    </message>
    <message>
        <source>файл не прочитался так, как был записан</source>
        <translation>the file did not read back as written</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>Значение этого слова (2 байта) имеет три возможных значения: 0000, 0200, 0400 и определяет как сработает запись.<byte value="xd"/>
00 00 - Запись будет сработывать всегда, без передачи на стандартные записи.<byte value="xd"/>
02 00 - Запись сработает только один раз (во всей игре!) и в дальнейшем управление передастся стандартным записям. (Пример - НПЦ дает игроку квест)<byte value="xd"/>
04 00 - Запись будет cработывать всегда и при повторе управление будет передаваться стандартным записям.</source>
        <translation>This word (2 bytes) has three possible values: 0000, 0200, 0400, and decides how the record fires.<byte value="xd"/>
00 00 - The record fires every time, without passing control on to the standard records.<byte value="xd"/>
02 00 - The record fires only once (in the whole game!) and afterwards control passes to the standard records. (Example - the NPC gives the player a quest)<byte value="xd"/>
04 00 - The record fires every time, and on a repeat control passes to the standard records.</translation>
    </message>
    <message>
        <source>От 0 до 350 - Код предмета. Используется, когда НПЦ получает какой-либо предмет. Условие будет считаться удовлетворенным, если такой предмет у НПЦ есть (неважно, только что получен, или был у него и ранее). Больший номер обозначает код индивидуального условия, которое начинает выполнять данный НПЦ. Данное слово принимает значение &apos;00 00&apos;, если в данной записи не проверяется наличие предметов и условий.</source>
        <translation>0 to 350 - Item code. Used when the NPC receives an item. The condition is met if the NPC has such an item (no matter whether just received or held before). A larger number is the code of an individual condition that this NPC starts to carry out. This word is &apos;00 00&apos; when the record checks neither items nor conditions.</translation>
    </message>
    <message>
        <source>Номер триггера. Условие будет считаться выполненным, если триггер имеет значение TRUE. Если же данное слово имеет значение &apos;FF FF&apos;, то данная запись не проверяет триггеры на состояние TRUE (правда).</source>
        <translation>Trigger number. The condition is met if the trigger is TRUE. If this word is &apos;FF FF&apos;, the record does not check any trigger for the state TRUE.</translation>
    </message>
    <message>
        <source>Номер триггера. Условие будет считаться выполненным, если триггер имеет значение FALSE. Если же данное слово имеет значение &apos;FF FF&apos;, то данная запись не проверяет триггеры на состояние FALSE (ложь).</source>
        <translation>Trigger number. The condition is met if the trigger is FALSE. If this word is &apos;FF FF&apos;, the record does not check any trigger for the state FALSE.</translation>
    </message>
    <message>
        <source>Номер квеста. Условие будет считаться выполненным, если квест с данным номером уже получен игроком. Если же данный байт имеет значение &apos;FF&apos;, то данная запись не проверяет наличие полученных квестов.</source>
        <translation>Quest number. The condition is met if the player has already received the quest with this number. If this byte is &apos;FF&apos;, the record does not check for received quests.</translation>
    </message>
    <message>
        <source>Первый день, когда данная запись может сработать. Если же данный байт имеет значение &apos;00&apos;, то данная запись сработает с первого до последнего (см. 11 байт) дня. (!!! Естественно, если данный байт будет иметь значение&apos;FF&apos;, то данная запись не сработает никогда).</source>
        <translation>The first day on which the record can fire. If this byte is &apos;00&apos;, the record fires from the first to the last day (see byte 11). (!!! Naturally, if this byte is &apos;FF&apos;, the record never fires).</translation>
    </message>
    <message>
        <source>Последний день, когда данная запись может сработать. Если данный байт имеет значение &apos;FF&apos;, то ограничения на срабатывание данной записи нет.</source>
        <translation>The last day on which the record can fire. If this byte is &apos;FF&apos;, there is no limit on when the record fires.</translation>
    </message>
    <message>
        <source>Код воздействия. Строго определенное действие игрока по отношению к НПЦ.</source>
        <translation>Approach code. One exactly defined action of the player towards the NPC.</translation>
    </message>
    <message>
        <source>Уровень лидерства. Данный байт обычно используется только при получении квеста/услуги от НПЦ. Он определяет минимальный уровень лидерства игрока, при котором НПЦ вступит с ним в диалог. Для записей, где НПЦ сам вступает в диалог или при стандартных ответах данный байта имеет значение &apos;00&apos;</source>
        <translation>Leadership level. This byte is usually used only when the player gets a quest or a service from the NPC. It sets the lowest leadership level of the player at which the NPC will enter a dialogue with him. In records where the NPC starts the dialogue himself, and in standard answers, this byte is &apos;00&apos;</translation>
    </message>
    <message>
        <source>Номер мессаги. Номер фразы, которую скажет НПЦ, при соблюдении всех преведущих условий. Если данный байт имеет значение &apos;FF&apos;, то НПЦ ничего не говорит при срабатывании данной записи.</source>
        <translation>Message number. The number of the phrase that the NPC says when all the conditions before it are met. If this byte is &apos;FF&apos;, the NPC says nothing when the record fires.</translation>
    </message>
    <message>
        <source>Кол-во мессаг. Число фраз в ответе НПЦ. которые он последовательно произнесет, начиная с номера определяемого байтом 14. (Wav-файлы находятся в ресурсных файлах NpcSpeech.slf, вместе с ними используются Gap-файлы, отвечающие за мимику. Txt-файлы в NpcData.slf в формате Edt-файлов). Если НПЦ не произносит фразу (байт 14 =&apos;FF&apos;), то по умолчанию байт 15 равен &apos;01&apos;.</source>
        <translation>Number of messages. The number of phrases in the NPC&apos;s answer, which he says one after another, starting from the number given by byte 14. (The Wav files are in the resource file NpcSpeech.slf, together with the Gap files that drive the facial animation; the Txt files are in NpcData.slf, in the format of Edt files). If the NPC says no phrase (byte 14 = &apos;FF&apos;), byte 15 is &apos;01&apos; by default.</translation>
    </message>
    <message>
        <source>Номер квеста. При выполнении всех преведущих условий, НПЦ может дать игроку определенный квест (Список квестов находится в файле Bynarydata.slf\Quests.edt), Если данное число слишком велико (в файле нет квеста с таким номером), то в журнале появляется пустая строка. Если этот байт равен &apos;FF&apos;, то данная запись не дает никакого квеста.</source>
        <translation>Quest number. When all the conditions before it are met, the NPC can give the player a certain quest (the list of quests is in the file BinaryData.slf\Quests.edt). If the number is too large (the file has no quest with that number), an empty line appears in the journal. If this byte is &apos;FF&apos;, the record gives no quest.</translation>
    </message>
    <message>
        <source>Номер квеста. Номер квеста, который принимает НПЦ при выполнении всех условий, перечисленных выше. Если этот байт равен &apos;FF&apos;, то данная запись не принимает никакого квеста.</source>
        <translation>Quest number. The number of the quest that the NPC takes back when all the conditions listed above are met. If this byte is &apos;FF&apos;, the record takes no quest.</translation>
    </message>
    <message>
        <source>Номер НПЦ. Для выполнения сложных действий, возможна передача управления от одной записи к другой, причем эти записи даже не обязаны относиться к одному и тому же НПЦ. Так реализованы, например, диалоги. Данный байт определяет номер НПЦ, на записи которого передается управление. Если управление никуда не передается, то данный байт имеет значение &apos;FF&apos;.</source>
        <translation>NPC number. For complex actions control can pass from one record to another, and these records need not even belong to the same NPC. Dialogues, for example, work this way. This byte gives the number of the NPC to whose records control passes. If control passes nowhere, this byte is &apos;FF&apos;.</translation>
    </message>
    <message>
        <source>Номер записи. Данный байт определяет номер записи, на которую передается управление. (! первая запись в файле имеет номер 0). Если управление никуда не передается, то данный байт имеет значение &apos;FF&apos;.</source>
        <translation>Record number. This byte gives the number of the record to which control passes. (! The first record in a file is number 0). If control passes nowhere, this byte is &apos;FF&apos;.</translation>
    </message>
    <message>
        <source>У всех существующих НПЦ во всех записях этот байт имеет значение &apos;00&apos;.</source>
        <translation>This byte is &apos;00&apos; in every record of every existing NPC.</translation>
    </message>
    <message>
        <source>Номер триггера. Если все условия необходимые данной записи выполнены, то триггер, определяемый данным словом, переводится в значение TRUE. Если же данное слово имеет значение &apos;FF FF&apos;, то данная запись не устанавливает никаких триггеров.</source>
        <translation>Trigger number. When all the conditions this record needs are met, the trigger given by this word is set to TRUE. If this word is &apos;FF FF&apos;, the record sets no trigger.</translation>
    </message>
    <message>
        <source>От 0 до 350 - Код предмета. При выполнении всех условий определенных байтами 1-22 НПЦ передает игроку какой-либо предмет. Естественно данный предмет должен изначально быть в инвентаре НПЦ. Больший номер обозначает код индивидуального условия, которое заканчивает выполнять данный НПЦ. Если же данное слово имеет значение &apos;00 00&apos;, то НПЦ не передает никаких предметов и не выполняет индивидуальных условий</source>
        <translation>0 to 350 - Item code. When all the conditions of bytes 1-22 are met, the NPC hands an item to the player. Naturally, the NPC must have this item in his inventory from the start. A larger number is the code of an individual condition that this NPC finishes carrying out. If this word is &apos;00 00&apos;, the NPC hands over no item and carries out no individual condition</translation>
    </message>
    <message>
        <source>Данное слово используется при перемещениях НПЦ, задает координаты, куда НПЦ должен переместиться в случае, когда все условия данной записи удовлетворены. Если же данное слово имеет значение &apos;FF FF&apos;, то данная запись не перемещает НПЦ.</source>
        <translation>This word is used for NPC moves: it gives the map position to which the NPC moves when all the conditions of this record are met. If this word is &apos;FF FF&apos;, the record does not move the NPC.</translation>
    </message>
    <message>
        <source>Код непосредственной реакции НПЦ. (Как стандартной так и индивидуаьной)</source>
        <translation>The code of the NPC&apos;s immediate reaction. (Standard as well as individual)</translation>
    </message>
    <message>
        <source>Эти байты у всех НПЦ равны &apos;00&apos;, видимо, зарезервированы для дальнейшего использования.</source>
        <translation>These bytes are &apos;00&apos; at every NPC; evidently they are reserved for future use.</translation>
    </message>
    <message>
        <source>В игре: 0-29 - квест выполняется, 101-129 - не начат, 201-229 - выполнен; 100 и 200 читают квест 100, которого нет; 30-99, 130-199, 230-254 - ошибка игры.</source>
        <translation>In the game: 0-29 - the quest is in progress, 101-129 - not started, 201-229 - done; 100 and 200 read quest 100, which does not exist; 30-99, 130-199, 230-254 - the game stops with an error.</translation>
    </message>
    <message>
        <source>В игре: FE - только в новый день после того, когда НПЦ говорил в последний раз.</source>
        <translation>In the game: FE - only on a new day after the one the NPC last spoke on.</translation>
    </message>
    <message>
        <source>В игре: желание говорить; вне воздействий 0-4, 6, 29, 30 оно 0, у 10 не проверяется, у 7 - только FF.</source>
        <translation>In the game: the desire to talk; off approaches 0-4, 6, 29, 30 it is 0, on 10 not tested, on 7 only FF.</translation>
    </message>
    <message>
        <source>В игре: 00 - случайный наемник, который видит НПЦ, говорит свою фразу (байт 19), окно разговора закрывается; 01 - сам НПЦ.</source>
        <translation>In the game: 00 - a random merc who sees the NPC says his own phrase (byte 19), the talk panel closes; 01 - the NPC itself.</translation>
    </message>
    <message>
        <source>В игре: после байта 18 = 00 - номер фразы наемника, не записи (после фразы 64 срабатывает запись 6 Мигеля).</source>
        <translation>In the game: after byte 18 = 00 - the merc&apos;s phrase number, not a record (after phrase 64 Miguel&apos;s record 6 fires).</translation>
    </message>
    <message>
        <source>В игре: 65000-65003 - интерфейс, 65004-65535 - ничего.</source>
        <translation>In the game: 65000-65003 - the interface, 65004-65535 - nothing.</translation>
    </message>
    <message>
        <source>В игре: со знаком; от -1 до -499 - действие перед перемещением (F8 FF - действие 8); 500 + p - поворот к p после речи, -(500 + p) - до речи; 650 - ничего.</source>
        <translation>In the game: signed; -1 to -499 - the action before the move (F8 FF - action 8); 500 + p - a turn to face p after the speech, -(500 + p) before it; 650 - nothing.</translation>
    </message>
    <message>
        <source>В игре: биты складываются; пометку 0004 игра снимает в каждом новом разговоре, 0001 без 0004 - никогда.</source>
        <translation>In the game: the bits combine; the game clears 0004&apos;s mark at each new conversation, that of 0001 without 0004 never.</translation>
    </message>
    <message>
        <source>В игре: меньше 0 - клетка НПЦ; 1000, 1001 - только переданный предмет (воздействие 6); переданная винтовка - всегда 1001.</source>
        <translation>In the game: below 0 - the NPC&apos;s grid; 1000, 1001 - only an item handed over (approach 6); a rifle handed over is always 1001.</translation>
    </message>
    <message>
        <source>В игре: 0 - дружески, прямо или передача управления; записи воздействий 5, 8, 9, 11, 18 и выше 30 не срабатывают никогда.</source>
        <translation>In the game: 0 is friendly, direct or a hand-over; records of approaches 5, 8, 9, 11, 18 and above 30 never fire.</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>Агония Власти.</source>
        <translation>Agonia Vlasti (Buka, Russian).</translation>
    </message>
    <message>
        <source>JA2-eng. &amp; UB-any ver.</source>
        <translation>JA2-eng. &amp; UB-any ver.</translation>
    </message>
    <message>
        <source>Bad last record</source>
        <translation>Bad last record</translation>
    </message>
    <message>
        <source>Type: %1 Records exist: %2 %3</source>
        <extracomment>%1 the kind&apos;s name, %2 the number of records that hold data, %3 the note on the last record (often empty, so the Russian text ends in a space then)</extracomment>
        <translation>Type: %1 Records exist: %2 %3</translation>
    </message>
</context>
<context>
    <name>Flow</name>
    <message>
        <source>Фраза %1: «%2»</source>
        <translation>Phrase %1: “%2”</translation>
    </message>
    <message>
        <source>фраза %1</source>
        <translation>phrase %1</translation>
    </message>
    <message>
        <source>случайный наёмник,
который видит НПЦ,
фраза %1</source>
        <translation>a random merc
who sees the NPC,
phrase %1</translation>
    </message>
    <message>
        <source>без фразы</source>
        <translation>phrase none</translation>
    </message>
    <message>
        <source>Ни одна запись не передаёт сюда управление, но игра запускает эту запись сама: %1</source>
        <translation>No record hands over to this trigger record, but the game fires it itself: %1</translation>
    </message>
</context>
<context>
    <name>FlowWindow</name>
    <message>
        <source>Вся папка</source>
        <translation>Whole folder</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Вся схема в окне</source>
        <translation>The whole picture in the window</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Построение...</source>
        <translation>Laying out...</translation>
    </message>
    <message>
        <source>Graphviz: %1</source>
        <translation>Graphviz: %1</translation>
    </message>
    <message>
        <source>рисунок PNG уменьшен до %1×%2 точек (%3 %), чтобы его открывали программы просмотра</source>
        <translation>the PNG picture is scaled down to %1×%2 pixels (%3 %) for image viewers to open it</translation>
    </message>
    <message numerus="yes">
        <source>%n узел|%n узла|%n узлов</source>
        <translation>
            <numerusform>%n nodes</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n переход|%n перехода|%n переходов</source>
        <translation>
            <numerusform>%n hand-overs</numerusform>
            <numerusform>%n hand-overs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n обрыв|%n обрыва|%n обрывов</source>
        <translation>
            <numerusform>%n missing</numerusform>
            <numerusform>%n missing</numerusform>
        </translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)|*.svg|Рисунок PNG (*.png)|*.png</source>
        <translation>SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png</translation>
    </message>
    <message>
        <source>рисунок не удалось построить</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>Схема переходов</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Схема переходов - %1</source>
        <translation>Flow - %1</translation>
    </message>
</context>
<context>
    <name>FolderLists</name>
    <message>
        <source>Предмет</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Факт</source>
        <translation>Fact</translation>
    </message>
    <message>
        <source>Квест</source>
        <translation>Quest</translation>
    </message>
    <message>
        <source>НПЦ</source>
        <translation>Npc</translation>
    </message>
    <message>
        <source>Фраза</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Воздействие</source>
        <translation>Approach</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Папка - %1</source>
        <translation>Folder - %1</translation>
    </message>
    <message>
        <source>CORVANE - ПАПКА...</source>
        <translation>CORVANE - FOLDER...</translation>
    </message>
    <message>
        <source>Значение - число от 0 до %1</source>
        <translation>The value is a number 0..%1</translation>
    </message>
    <message numerus="yes">
        <source>Чтение: %1 из %n файла|Чтение: %1 из %n файлов</source>
        <translation>
            <numerusform>Scanning: %1 of %n file</numerusform>
            <numerusform>Scanning: %1 of %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Выберите условие, введите значение и нажмите «Найти»</source>
        <translation>Choose a criterion, enter a value and press Find</translation>
    </message>
    <message>
        <source>В этой папке нет файлов НПЦ</source>
        <translation>No NPC files in this folder</translation>
    </message>
    <message numerus="yes">
        <source>%n результат|%n результата|%n результатов</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 в %n файле|%1 в %n файлах</source>
        <translation>
            <numerusform>%1 in %n file</numerusform>
            <numerusform>%1 in %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, не прочитано: %2</source>
        <translation>%1, %2 could not be read</translation>
    </message>
    <message>
        <source>Файл %1 не открывается: %2</source>
        <translation>The file %1 does not open: %2</translation>
    </message>
</context>
<context>
    <name>FolderQueries</name>
    <message>
        <source>В этой папке нет файла %1</source>
        <translation>no %1 in this folder</translation>
    </message>
    <message>
        <source>Пустая запись: Record #%1 файла %2</source>
        <translation>Record #%1 of %2 is empty</translation>
    </message>
    <message>
        <source>Пустая запись: Record #%1 этого файла</source>
        <translation>Record #%1 of this file is empty</translation>
    </message>
</context>
<context>
    <name>FolderResultsModel</name>
    <message>
        <source>папку не прочитать</source>
        <translation>cannot read the folder</translation>
    </message>
    <message>
        <source>временный файл незавершённого сохранения %1</source>
        <translation>a temporary file left by a save of %1 that did not finish</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>копия прежнего содержимого %1 от незавершённого сохранения</source>
        <translation>a copy of the old content of %1 from a save that did not finish</translation>
    </message>
</context>
<context>
    <name>FolderWindow</name>
    <message>
        <source>Поиск</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Переходы</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Папка...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Показать другую папку</source>
        <translation>Show another folder</translation>
    </message>
    <message>
        <source>Перечитать</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Прочитать папку заново (F5)</source>
        <translation>Read the folder again (F5)</translation>
    </message>
    <message>
        <source>число или имя</source>
        <translation>number or name</translation>
    </message>
    <message>
        <source>Прочитано %v из %m</source>
        <translation>%v of %m files</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>Hex</name>
    <message>
        <source>Неустранимая ошибка в Sub_DeCode(vForm) X Module(1) X Line %1</source>
        <translation>Fatal error in Sub_DeCode(vForm) X Module(1) X Line %1</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>Игнорируется</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>Глок 17</source>
        <translation>Glock 17</translation>
    </message>
    <message>
        <source>Глок 18</source>
        <translation>Glock 18</translation>
    </message>
    <message>
        <source>Беретта 92F</source>
        <translation>Beretta 92F</translation>
    </message>
    <message>
        <source>Беретта 93R</source>
        <translation>Beretta 93R</translation>
    </message>
    <message>
        <source>.38 S&amp;W специальный</source>
        <translation>.38 S&amp;W Special</translation>
    </message>
    <message>
        <source>Барракуда</source>
        <translation>.357 Barracuda</translation>
    </message>
    <message>
        <source>Американский Орел</source>
        <translation>.357 Desert Eagle</translation>
    </message>
    <message>
        <source>Кольт .45</source>
        <translation>.45 M1911</translation>
    </message>
    <message>
        <source>H&amp;K MP5K</source>
        <translation>H&amp;K MP5K</translation>
    </message>
    <message>
        <source>МЭК-10</source>
        <translation>.45 MAC-10</translation>
    </message>
    <message>
        <source>Томпсон M1A1</source>
        <translation>Thompson M1A1</translation>
    </message>
    <message>
        <source>Коммандо</source>
        <translation>Colt Commando</translation>
    </message>
    <message>
        <source>H&amp;K MP53</source>
        <translation>H&amp;K MP53</translation>
    </message>
    <message>
        <source>АКСУ-74</source>
        <translation>AKSU-74</translation>
    </message>
    <message>
        <source>FN-P90</source>
        <translation>FN P90</translation>
    </message>
    <message>
        <source>Тип-85</source>
        <translation>Type-85</translation>
    </message>
    <message>
        <source>СКС</source>
        <translation>SKS</translation>
    </message>
    <message>
        <source>Драгунов</source>
        <translation>Dragunov</translation>
    </message>
    <message>
        <source>M24</source>
        <translation>M24</translation>
    </message>
    <message>
        <source>Steyr AUG</source>
        <translation>Steyr AUG</translation>
    </message>
    <message>
        <source>H&amp;K G41</source>
        <translation>H&amp;K G41</translation>
    </message>
    <message>
        <source>Ругер Мини-14</source>
        <translation>Ruger Mini-14</translation>
    </message>
    <message>
        <source>C-7</source>
        <translation>C-7</translation>
    </message>
    <message>
        <source>FA-MAS</source>
        <translation>FA-MAS</translation>
    </message>
    <message>
        <source>АК-74</source>
        <translation>AK-74</translation>
    </message>
    <message>
        <source>АКМ</source>
        <translation>AKM</translation>
    </message>
    <message>
        <source>M-14</source>
        <translation>M-14</translation>
    </message>
    <message>
        <source>FN-FAL</source>
        <translation>FN-FAL</translation>
    </message>
    <message>
        <source>H&amp;K G3A3</source>
        <translation>H&amp;K G3A3</translation>
    </message>
    <message>
        <source>H&amp;K G11</source>
        <translation>H&amp;K G11</translation>
    </message>
    <message>
        <source>Remington M870</source>
        <translation>Remington M870</translation>
    </message>
    <message>
        <source>СПАС-15</source>
        <translation>SPAS-15</translation>
    </message>
    <message>
        <source>КАВС</source>
        <translation>CAWS</translation>
    </message>
    <message>
        <source>FN Миними</source>
        <translation>FN Minimi</translation>
    </message>
    <message>
        <source>РПК-74</source>
        <translation>RPK-74</translation>
    </message>
    <message>
        <source>H&amp;K 21</source>
        <translation>H&amp;K 21E</translation>
    </message>
    <message>
        <source>Боевой нож</source>
        <translation>Combat knife</translation>
    </message>
    <message>
        <source>Метательный нож</source>
        <translation>Throwing knife</translation>
    </message>
    <message>
        <source>Камень</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Гранатомет М79</source>
        <translation>M79 grenade launcher</translation>
    </message>
    <message>
        <source>Миномет</source>
        <translation>Mortar</translation>
    </message>
    <message>
        <source>Камень (Сизоф)</source>
        <translation>Rock (Sisyphus)</translation>
    </message>
    <message>
        <source>Когти Молодого Самца | Барретт M82A2</source>
        <translation>Young male claws | Barrett M82A2</translation>
    </message>
    <message>
        <source>Когти Молодой Самки | Калико M-960A</source>
        <translation>Young female claws | Calico M-960A</translation>
    </message>
    <message>
        <source>Когти Самца | H&amp;K PSG1</source>
        <translation>Adult male claws | H&amp;K PSG1</translation>
    </message>
    <message>
        <source>Когти Самки | Энфилд L85A1</source>
        <translation>Adult female claws | Enfield L85A1</translation>
    </message>
    <message>
        <source>Щупальца Королевской Особи | T.A.R. 21</source>
        <translation>Queen tentacles | T.A.R. 21</translation>
    </message>
    <message>
        <source>Слюна Королевской Особи | ВСС ВИНТОРЕЗ</source>
        <translation>Queen spit | VSS Vintorez</translation>
    </message>
    <message>
        <source>Кастет</source>
        <translation>Brass knuckles</translation>
    </message>
    <message>
        <source>Подствольный гранатомет &apos;Клык&apos;</source>
        <translation>Underslung grenade launcher &apos;Fang&apos;</translation>
    </message>
    <message>
        <source>ПТГ</source>
        <translation>Rocket launcher</translation>
    </message>
    <message>
        <source>Когти Кошки - Убийцы</source>
        <translation>Bloodcat claws</translation>
    </message>
    <message>
        <source>Укус Кошки - Убийцы</source>
        <translation>Bloodcat bite</translation>
    </message>
    <message>
        <source>Мачете</source>
        <translation>Machete</translation>
    </message>
    <message>
        <source>Ракетная винтовка</source>
        <translation>Rocket rifle</translation>
    </message>
    <message>
        <source>Автомаг III</source>
        <translation>Automag III</translation>
    </message>
    <message>
        <source>Слюна Новорожденного | Микро УЗИ</source>
        <translation>Infant spit | Micro Uzi</translation>
    </message>
    <message>
        <source>Слюна Молодого Самца</source>
        <translation>Young male spit</translation>
    </message>
    <message>
        <source>Слюна Старого Самца</source>
        <translation>Old male spit</translation>
    </message>
    <message>
        <source>Танковое Орудие </source>
        <translation>Tank cannon</translation>
    </message>
    <message>
        <source>Пистолет-дротик</source>
        <translation>Dart gun</translation>
    </message>
    <message>
        <source>Окровав. метатательный нож</source>
        <translation>Bloody throwing knife</translation>
    </message>
    <message>
        <source>Огнемет | Мушкет</source>
        <translation>Flamethrower | Musket</translation>
    </message>
    <message>
        <source>Лом</source>
        <translation>Crowbar</translation>
    </message>
    <message>
        <source>Автоматическая ракетная винтовка</source>
        <translation>Auto rocket rifle</translation>
    </message>
    <message>
        <source>Имячко | Calico M950</source>
        <translation>Unnamed | Calico M950</translation>
    </message>
    <message>
        <source>Имячко | Calico M900</source>
        <translation>Unnamed | Calico M900</translation>
    </message>
    <message>
        <source>Имячко | Модифицированный EMF Хэртфорд шестизарядный</source>
        <translation>Unnamed | Modified EMF Hartford six-shooter</translation>
    </message>
    <message>
        <source>Имячко</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Обойма 9мм</source>
        <translation>9mm clip</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG</source>
        <translation>9mm SMG mag</translation>
    </message>
    <message>
        <source>Обойма 9мм, ББ</source>
        <translation>9mm clip, AP</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG, ББ</source>
        <translation>9mm SMG mag, AP</translation>
    </message>
    <message>
        <source>Обойма 9мм, СЦ</source>
        <translation>9mm clip, HP</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG, СЦ</source>
        <translation>9mm SMG mag, HP</translation>
    </message>
    <message>
        <source>Быстрая обойма .38</source>
        <translation>.38 speed loader</translation>
    </message>
    <message>
        <source>Быстрая обойма .38, ББ</source>
        <translation>.38 speed loader, AP</translation>
    </message>
    <message>
        <source>Быстрая обойма .38, СЦ</source>
        <translation>.38 speed loader, HP</translation>
    </message>
    <message>
        <source>Обойма .45</source>
        <translation>.45 clip</translation>
    </message>
    <message>
        <source>Обойма .45 SMG</source>
        <translation>.45 SMG mag</translation>
    </message>
    <message>
        <source>Обойма .45, ББ</source>
        <translation>.45 clip, AP</translation>
    </message>
    <message>
        <source>Обойма .45 SMG, ББ</source>
        <translation>.45 SMG mag, AP</translation>
    </message>
    <message>
        <source>Обойма .45, СЦ</source>
        <translation>.45 clip, HP</translation>
    </message>
    <message>
        <source>Обойма .45 SMG, СЦ</source>
        <translation>.45 SMG mag, HP</translation>
    </message>
    <message>
        <source>Быстрая обойма .357</source>
        <translation>.357 speed loader</translation>
    </message>
    <message>
        <source>Обойма .357</source>
        <translation>.357 clip</translation>
    </message>
    <message>
        <source>Быстрая обойма .357, ББ</source>
        <translation>.357 speed loader, AP</translation>
    </message>
    <message>
        <source>Обойма .357, ББ</source>
        <translation>.357 clip, AP</translation>
    </message>
    <message>
        <source>Быстрая обойма .357, СЦ</source>
        <translation>.357 speed loader, HP</translation>
    </message>
    <message>
        <source>Обойма .357, СЦ</source>
        <translation>.357 clip, HP</translation>
    </message>
    <message>
        <source>Обойма 5.45мм</source>
        <translation>5.45mm clip</translation>
    </message>
    <message>
        <source>Обойма 5.45мм, СЦ</source>
        <translation>5.45mm clip, HP</translation>
    </message>
    <message>
        <source>Обойма 5.56мм</source>
        <translation>5.56mm clip</translation>
    </message>
    <message>
        <source>Обойма 5.56мм, СЦ</source>
        <translation>5.56mm clip, HP</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, ББ, 10</source>
        <translation>7.62mm clip, AP, 10</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, ББ, 30</source>
        <translation>7.62mm clip, AP, 30</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, СЦ, 10</source>
        <translation>7.62mm clip, HP, 10</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, СЦ, 30</source>
        <translation>7.62mm clip, HP, 30</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 5</source>
        <translation>7.62mm NATO clip, 5</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 20</source>
        <translation>7.62mm NATO clip, 20</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 5 СЦ</source>
        <translation>7.62mm NATO clip, 5 HP</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 20 СЦ</source>
        <translation>7.62mm NATO clip, 20 HP</translation>
    </message>
    <message>
        <source>Обойма 4.7мм</source>
        <translation>4.7mm clip</translation>
    </message>
    <message>
        <source>Обойма 5.7мм</source>
        <translation>5.7mm clip</translation>
    </message>
    <message>
        <source>Обойма 5.7мм, СЦ</source>
        <translation>5.7mm clip, HP</translation>
    </message>
    <message>
        <source>Обойма Взр.</source>
        <translation>12 gauge shells</translation>
    </message>
    <message>
        <source>Обойма Взр., КД</source>
        <translation>12 gauge buckshot</translation>
    </message>
    <message>
        <source>Обойма КАВС</source>
        <translation>CAWS shells</translation>
    </message>
    <message>
        <source>Обойма КАВС, КД</source>
        <translation>CAWS flechettes</translation>
    </message>
    <message>
        <source>Мини-ракеты, ББ</source>
        <translation>Mini rockets, AP</translation>
    </message>
    <message>
        <source>Мини-ракеты, Взр. (НЕ)</source>
        <translation>Mini rockets, HE</translation>
    </message>
    <message>
        <source>Мини-ракеты, Взр., ББ (ИК)</source>
        <translation>Mini rockets, HEAT</translation>
    </message>
    <message>
        <source>Дротик для транквилизации</source>
        <translation>Tranquilizer dart</translation>
    </message>
    <message>
        <source>Имячко | Ядро</source>
        <translation>Unnamed | Cannonball</translation>
    </message>
    <message>
        <source>Имячко | Обойма 12.7мм</source>
        <translation>Unnamed | 12.7mm clip</translation>
    </message>
    <message>
        <source>Имячко | Обойма 9мм (50)</source>
        <translation>Unnamed | 9mm clip (50)</translation>
    </message>
    <message>
        <source>Имячко | Обойма 9мм, ББ (50)</source>
        <translation>Unnamed | 9mm clip, AP (50)</translation>
    </message>
    <message>
        <source>Имячко | Обойма 9мм, СЦ (50)</source>
        <translation>Unnamed | 9mm clip, HP (50)</translation>
    </message>
    <message>
        <source>Имячко | Обойма 9мм тяж. (20)</source>
        <translation>Unnamed | 9mm clip, heavy (20)</translation>
    </message>
    <message>
        <source>Парализующая граната</source>
        <translation>Stun grenade</translation>
    </message>
    <message>
        <source>Граната со слезоточивым газом</source>
        <translation>Tear gas grenade</translation>
    </message>
    <message>
        <source>Граната с горчичным газом</source>
        <translation>Mustard gas grenade</translation>
    </message>
    <message>
        <source>Миниручная граната</source>
        <translation>Mini grenade</translation>
    </message>
    <message>
        <source>Станд.ручная граната</source>
        <translation>Standard hand grenade</translation>
    </message>
    <message>
        <source>Сосуд кристаллов RDX</source>
        <translation>Jar of RDX crystals</translation>
    </message>
    <message>
        <source>TNT</source>
        <translation>TNT</translation>
    </message>
    <message>
        <source>HMX</source>
        <translation>HMX</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Минометный снаряд</source>
        <translation>Mortar shell</translation>
    </message>
    <message>
        <source>Мина</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>Осветительная мина</source>
        <translation>Trip flare</translation>
    </message>
    <message>
        <source>Звуковая мина</source>
        <translation>Trip klaxon</translation>
    </message>
    <message>
        <source>Заряд взрывчатки</source>
        <translation>Shaped charge</translation>
    </message>
    <message>
        <source>Химический осветитель</source>
        <translation>Break light</translation>
    </message>
    <message>
        <source>Граната 40мм</source>
        <translation>40mm grenade</translation>
    </message>
    <message>
        <source>Граната 40мм со слезоточивым газом</source>
        <translation>40mm tear gas grenade</translation>
    </message>
    <message>
        <source>Парализующая граната 40мм</source>
        <translation>40mm stun grenade</translation>
    </message>
    <message>
        <source>Дымовая граната 40мм</source>
        <translation>40mm smoke grenade</translation>
    </message>
    <message>
        <source>Дымовая граната</source>
        <translation>Smoke grenade</translation>
    </message>
    <message>
        <source>Танковый снаряд</source>
        <translation>Tank shell</translation>
    </message>
    <message>
        <source>Зажигание</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Коктейль из тварей | Осветительная граната 40мм</source>
        <translation>Creature cocktail | 40mm flare grenade</translation>
    </message>
    <message>
        <source>Взрыв</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Большой взрыв</source>
        <translation>Big explosion</translation>
    </message>
    <message>
        <source>Взрыв слезоточивого газа</source>
        <translation>Tear gas explosion</translation>
    </message>
    <message>
        <source>Газ малой твари</source>
        <translation>Small creature gas</translation>
    </message>
    <message>
        <source>Газ большой твари</source>
        <translation>Large creature gas</translation>
    </message>
    <message>
        <source>Бронежилет Флак</source>
        <translation>Flak jacket</translation>
    </message>
    <message>
        <source>Бронежилет Флак-18</source>
        <translation>Flak jacket 18</translation>
    </message>
    <message>
        <source>Бронежилет Флак с Био-покрытием</source>
        <translation>Flak jacket with bio coating</translation>
    </message>
    <message>
        <source>Бронежилет из Кевлар</source>
        <translation>Kevlar vest</translation>
    </message>
    <message>
        <source>Бронежилет Кевлар-18</source>
        <translation>Kevlar vest 18</translation>
    </message>
    <message>
        <source>Бронежилет из Кевлар с Био-покрытием</source>
        <translation>Kevlar vest with bio coating</translation>
    </message>
    <message>
        <source>Бронежилет Спектра</source>
        <translation>Spectra vest</translation>
    </message>
    <message>
        <source>Бронежилет Спектра-18</source>
        <translation>Spectra vest 18</translation>
    </message>
    <message>
        <source>Бронежилет Спектра с Био-покрытием</source>
        <translation>Spectra vest with bio coating</translation>
    </message>
    <message>
        <source>Кевларовые поножи</source>
        <translation>Kevlar leggings</translation>
    </message>
    <message>
        <source>Поножи Кевлар-18</source>
        <translation>Kevlar leggings 18</translation>
    </message>
    <message>
        <source>Кевларовые поножи с Био-покрытием</source>
        <translation>Kevlar leggings with bio coating</translation>
    </message>
    <message>
        <source>Поножи Спектра</source>
        <translation>Spectra leggings</translation>
    </message>
    <message>
        <source>Поножи Спектра-18</source>
        <translation>Spectra leggings 18</translation>
    </message>
    <message>
        <source>Поножи Спектра с Био-покрытием</source>
        <translation>Spectra leggings with bio coating</translation>
    </message>
    <message>
        <source>Стальная каска</source>
        <translation>Steel helmet</translation>
    </message>
    <message>
        <source>Кевларовая каска</source>
        <translation>Kevlar helmet</translation>
    </message>
    <message>
        <source>Каска Кевлар-18</source>
        <translation>Kevlar helmet 18</translation>
    </message>
    <message>
        <source>Кевларовая каска с Био-покрытием</source>
        <translation>Kevlar helmet with bio coating</translation>
    </message>
    <message>
        <source>Каска Спектра</source>
        <translation>Spectra helmet</translation>
    </message>
    <message>
        <source>Каска Спектра-18</source>
        <translation>Spectra helmet 18</translation>
    </message>
    <message>
        <source>Каска Спектра с Био-покрытием</source>
        <translation>Spectra helmet with bio coating</translation>
    </message>
    <message>
        <source>Керамические пластины</source>
        <translation>Ceramic plates</translation>
    </message>
    <message>
        <source>Кожа новорожденного существа</source>
        <translation>Infant creature hide</translation>
    </message>
    <message>
        <source>Кожа детеныша существа</source>
        <translation>Young creature hide</translation>
    </message>
    <message>
        <source>Кожа взрослого существа</source>
        <translation>Adult creature hide</translation>
    </message>
    <message>
        <source>Кожа Королевской Особи</source>
        <translation>Queen creature hide</translation>
    </message>
    <message>
        <source>Кожаная куртка</source>
        <translation>Leather jacket</translation>
    </message>
    <message>
        <source>Кожаная куртка с кевларом</source>
        <translation>Leather jacket with Kevlar</translation>
    </message>
    <message>
        <source>Кожаная куртка Кевлар-18</source>
        <translation>Leather jacket Kevlar 18</translation>
    </message>
    <message>
        <source>Кожаная куртка Кевлар с Био-покрытием</source>
        <translation>Leather jacket Kevlar with bio coating</translation>
    </message>
    <message>
        <source>Кожа Самки-Детеныша</source>
        <translation>Young female hide</translation>
    </message>
    <message>
        <source>Кожа старой самки</source>
        <translation>Old female hide</translation>
    </message>
    <message>
        <source>Футболка &quot;I love Arulco&quot;</source>
        <translation>T-shirt &quot;I love Arulco&quot;</translation>
    </message>
    <message>
        <source>Футболка &quot;Deidranna Rules&quot;</source>
        <translation>T-shirt &quot;Deidranna Rules&quot;</translation>
    </message>
    <message>
        <source>Куртка Охранника</source>
        <translation>Guard&apos;s jacket</translation>
    </message>
    <message>
        <source>Улучшенная Куртка Охранника</source>
        <translation>Improved guard&apos;s jacket</translation>
    </message>
    <message>
        <source>Куртка Охранника с Био-покрытием</source>
        <translation>Guard&apos;s jacket with bio coating</translation>
    </message>
    <message>
        <source>Аптечка</source>
        <translation>First aid kit</translation>
    </message>
    <message>
        <source>Аптечка Врача</source>
        <translation>Medical kit</translation>
    </message>
    <message>
        <source>Набор инструментов</source>
        <translation>Toolkit</translation>
    </message>
    <message>
        <source>Слесарный набор</source>
        <translation>Locksmith kit</translation>
    </message>
    <message>
        <source>Набор камуфляжа</source>
        <translation>Camouflage kit</translation>
    </message>
    <message>
        <source>Комплект ловушек</source>
        <translation>Trap kit</translation>
    </message>
    <message>
        <source>Глушитель</source>
        <translation>Silencer</translation>
    </message>
    <message>
        <source>Оптический прицел</source>
        <translation>Sniper scope</translation>
    </message>
    <message>
        <source>Сошка</source>
        <translation>Bipod</translation>
    </message>
    <message>
        <source>Усилитель слуха</source>
        <translation>Extended ear</translation>
    </message>
    <message>
        <source>Прибор ночного видения</source>
        <translation>Night-vision goggles</translation>
    </message>
    <message>
        <source>Солнечные очки</source>
        <translation>Sunglasses</translation>
    </message>
    <message>
        <source>Противогаз</source>
        <translation>Gas mask</translation>
    </message>
    <message>
        <source>Фляжка</source>
        <translation>Canteen</translation>
    </message>
    <message>
        <source>Металлоискатель</source>
        <translation>Metal detector</translation>
    </message>
    <message>
        <source>Состав-18</source>
        <translation>Compound 18</translation>
    </message>
    <message>
        <source>Королевское Желе</source>
        <translation>Queen jelly</translation>
    </message>
    <message>
        <source>Банка Эликсира</source>
        <translation>Jar of elixir</translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Стекляная банка</source>
        <translation>Glass jar</translation>
    </message>
    <message>
        <source>Сосуд с кровью существа</source>
        <translation>Jar of creature blood</translation>
    </message>
    <message>
        <source>Тонизирующее средство</source>
        <translation>Tonic</translation>
    </message>
    <message>
        <source>Детонатор</source>
        <translation>Detonator</translation>
    </message>
    <message>
        <source>Дистанционный детонатор</source>
        <translation>Remote detonator</translation>
    </message>
    <message>
        <source>Видеокассета </source>
        <translation>Videotape</translation>
    </message>
    <message>
        <source>Бумаги (права на магазин)</source>
        <translation>Papers (deed to the shop)</translation>
    </message>
    <message>
        <source>Письмо от Энрико</source>
        <translation>Letter from Enrico</translation>
    </message>
    <message>
        <source>Дискета</source>
        <translation>Floppy disk</translation>
    </message>
    <message>
        <source>Кубок Удачи</source>
        <translation>Chalice of Chance</translation>
    </message>
    <message>
        <source>Зубы Кошки - Убийцы</source>
        <translation>Bloodcat teeth</translation>
    </message>
    <message>
        <source>Шкура Кошки - Убийцы</source>
        <translation>Bloodcat pelt</translation>
    </message>
    <message>
        <source>Переключатель</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Предмет Действия</source>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Регенирирующий допинг</source>
        <translation>Regeneration booster</translation>
    </message>
    <message>
        <source>Шприц</source>
        <translation>Syringe</translation>
    </message>
    <message>
        <source>Колба с Человеческой Кровью</source>
        <translation>Vial of human blood</translation>
    </message>
    <message>
        <source>Право собственности</source>
        <translation>Deed of ownership</translation>
    </message>
    <message>
        <source>Лазерный прицел</source>
        <translation>Laser scope</translation>
    </message>
    <message>
        <source>Кусачки</source>
        <translation>Wire cutters</translation>
    </message>
    <message>
        <source>&apos;Утконос&apos;</source>
        <translation>&apos;Duckbill&apos;</translation>
    </message>
    <message>
        <source>Бутылка спиртного</source>
        <translation>Bottle of alcohol</translation>
    </message>
    <message>
        <source>УФ очки</source>
        <translation>UV goggles</translation>
    </message>
    <message>
        <source>Пустой гранатомет</source>
        <translation>Empty grenade launcher</translation>
    </message>
    <message>
        <source>Голова </source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Голова обманщика</source>
        <translation>Imposter&apos;s head</translation>
    </message>
    <message>
        <source>Голова Ти-Рекса</source>
        <translation>T-Rex&apos;s head</translation>
    </message>
    <message>
        <source>Голова Убийцы</source>
        <translation>Slay&apos;s head</translation>
    </message>
    <message>
        <source>Голова Химика</source>
        <translation>Druggist&apos;s head</translation>
    </message>
    <message>
        <source>Голова Мамаши</source>
        <translation>Matron&apos;s head</translation>
    </message>
    <message>
        <source>Голова Тиффани</source>
        <translation>Tiffany&apos;s head</translation>
    </message>
    <message>
        <source>Вино</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Пиво</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Порножурнал</source>
        <translation>Porn magazine</translation>
    </message>
    <message>
        <source>Видеокамера</source>
        <translation>Video camera</translation>
    </message>
    <message>
        <source>ДУ робота</source>
        <translation>Robot remote control</translation>
    </message>
    <message>
        <source>Коготь существа</source>
        <translation>Creature claw</translation>
    </message>
    <message>
        <source>Плоть существа</source>
        <translation>Creature flesh</translation>
    </message>
    <message>
        <source>Неопозн. орган существа</source>
        <translation>Unidentified creature organ</translation>
    </message>
    <message>
        <source>Пульт ДУ</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Платиновые часы</source>
        <translation>Platinum watch</translation>
    </message>
    <message>
        <source>Клюшки для гольфа</source>
        <translation>Golf clubs</translation>
    </message>
    <message>
        <source>Уокмэн</source>
        <translation>Walkman</translation>
    </message>
    <message>
        <source>Переносной телевизор</source>
        <translation>Portable TV</translation>
    </message>
    <message>
        <source>Текущий Баланс</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Сигары</source>
        <translation>Cigars</translation>
    </message>
    <message>
        <source>Ключик</source>
        <translation>Small key</translation>
    </message>
    <message>
        <source>Тюремный Ключ</source>
        <translation>Prison key</translation>
    </message>
    <message>
        <source>Дешевый Ключ</source>
        <translation>Cheap key</translation>
    </message>
    <message>
        <source>Скучный Ключ</source>
        <translation>Dull key</translation>
    </message>
    <message>
        <source>Блестящий Ключ</source>
        <translation>Shiny key</translation>
    </message>
    <message>
        <source>Ключ от висячего замка</source>
        <translation>Padlock key</translation>
    </message>
    <message>
        <source>Электронный Ключ</source>
        <translation>Electronic key</translation>
    </message>
    <message>
        <source>Ключ-карта</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Серебр. тарелка</source>
        <translation>Silver platter</translation>
    </message>
    <message>
        <source>Липкая лента</source>
        <translation>Duct tape</translation>
    </message>
    <message>
        <source>Алюминиевый прут</source>
        <translation>Aluminum rod</translation>
    </message>
    <message>
        <source>Пружина</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source> Прут и пружина</source>
        <translation>Rod and spring</translation>
    </message>
    <message>
        <source>Стальная трубка</source>
        <translation>Steel tube</translation>
    </message>
    <message>
        <source>Моментальный клей</source>
        <translation>Instant glue</translation>
    </message>
    <message>
        <source>Усилитель оружия</source>
        <translation>Gun barrel extender</translation>
    </message>
    <message>
        <source>Веревка</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Банка из-под содовой</source>
        <translation>Empty soda can</translation>
    </message>
    <message>
        <source>Банка содовой и веревка</source>
        <translation>Soda can and string</translation>
    </message>
    <message>
        <source>Мраморные шарики</source>
        <translation>Marbles</translation>
    </message>
    <message>
        <source>Дисплей от игры</source>
        <translation>Game display</translation>
    </message>
    <message>
        <source>Медный провод</source>
        <translation>Copper wire</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Приставка к джойстику</source>
        <translation>Joystick attachment</translation>
    </message>
    <message>
        <source>Рентген. лапма</source>
        <translation>X-ray bulb</translation>
    </message>
    <message>
        <source>Пачка жвачки</source>
        <translation>Pack of gum</translation>
    </message>
    <message>
        <source>Рентгеновский аппарат</source>
        <translation>X-ray device</translation>
    </message>
    <message>
        <source>Батарейки</source>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Резинка</source>
        <translation>Rubber band</translation>
    </message>
    <message>
        <source>Рентген. определитель</source>
        <translation>X-ray detector</translation>
    </message>
    <message>
        <source>Серебро</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Золотой самородок</source>
        <translation>Gold nugget</translation>
    </message>
    <message>
        <source>Канистра бензина</source>
        <translation>Gas can</translation>
    </message>
    <message>
        <source>Имячко | Видеокассета  &apos;Т&apos;</source>
        <translation>Unnamed | Videotape &apos;T&apos;</translation>
    </message>
    <message>
        <source>Имячко | Видеокассета &apos;Дикий, дикий Ист</source>
        <translation>Unnamed | Videotape &apos;Wild, Wild East&apos;</translation>
    </message>
    <message>
        <source>Имячко | Видеокассета &apos;Будет хонда - будем ездить!&apos;</source>
        <translation>Unnamed | Videotape &apos;There&apos;ll be a Honda, we&apos;ll ride!&apos;</translation>
    </message>
    <message>
        <source>Имячко | Передатчик для лэптопа</source>
        <translation>Unnamed | Laptop transmitter</translation>
    </message>
    <message>
        <source>Имячко | Походная фляга</source>
        <translation>Unnamed | Camping canteen</translation>
    </message>
    <message>
        <source>Имячко | Ручные часы &apos;MERC&apos;</source>
        <translation>Unnamed | &apos;MERC&apos; wristwatch</translation>
    </message>
    <message>
        <source>Имячко | Нож Сэма Гарвера</source>
        <translation>Unnamed | Sam Garver&apos;s knife</translation>
    </message>
    <message>
        <source>Имячко | Зонт &apos;MERC&apos;</source>
        <translation>Unnamed | &apos;MERC&apos; umbrella</translation>
    </message>
    <message>
        <source>Имячко | Инструкци</source>
        <translation>Unnamed | Instructions</translation>
    </message>
    <message>
        <source>Когти Старого Самца | Калико M-960A</source>
        <translation>Old male claws | Calico M-960A</translation>
    </message>
    <message>
        <source>Когти Молодой Самки | H&amp;K PSG1</source>
        <translation>Young female claws | H&amp;K PSG1</translation>
    </message>
    <message>
        <source>Топливо для огнемета | Ядро</source>
        <translation>Flamethrower fuel | Cannonball</translation>
    </message>
    <message>
        <source>Газ очень малой твари</source>
        <translation>Very small creature gas</translation>
    </message>
</context>
<context>
    <name>NeverFires</name>
    <message>
        <source>Запись не сработает никогда: отметку 0x0001 без 0x0004 игра не снимает</source>
        <translation>Never fires: the game never clears the 0x0001 mark without 0x0004</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: предметы 1000 и 1001 бывают только переданными (подход 6)</source>
        <translation>Never fires: items 1000 and 1001 are only ever items handed over (approach 6)</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: на подходе 6 не назван предмет</source>
        <translation>Never fires: approach 6 names no item</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: переданный предмет игра сверяет как %1</source>
        <translation>Never fires: the game matches the item handed over as %1</translation>
    </message>
    <message>
        <source>Игра прочтёт квест №100, которого у неё нет (за пределами таблицы квестов)</source>
        <translation>The game reads quest 100, which it does not have (past the end of its quests)</translation>
    </message>
    <message>
        <source>Игра остановится с ошибкой: такого квеста нет</source>
        <translation>The game stops with an error: there is no such quest</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: на этом подходе желание говорить всегда 0</source>
        <translation>Never fires: on this approach the desire to talk is always 0</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: на подходе 7 игра выбирает только записи с байтом 13 больше 0</source>
        <translation>Never fires: on approach 7 the game picks only records whose byte 13 is above 0</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: последний день раньше первого</source>
        <translation>Never fires: the last day is before the first</translation>
    </message>
    <message>
        <source>Игра отбрасывает это условие, загружая файл (факты выше 368): запись срабатывает без него</source>
        <translation>The game drops this condition when it loads the file (facts above 368): the record fires without it</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: ни одна запись этой папки и ни один вызов игры не передаёт ей управление</source>
        <translation>Never fires: no record of this folder and no call of the game hands over to it</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: Record #%1 с тем же подходом срабатывает раньше при тех же условиях</source>
        <translation>Never fires: Record #%1 takes the same approach under the same conditions and fires first</translation>
    </message>
    <message>
        <source>этого файла</source>
        <translation>of this file</translation>
    </message>
    <message>
        <source>Передача ничего не сделает: условия Record #%1 %2 не выполняются при передаче</source>
        <translation>The hand-over does nothing: Record #%1 %2 cannot pass when handed over to</translation>
    </message>
    <message>
        <source>Интерфейс останется выключенным: ни одна запись этой цепочки не включает его снова</source>
        <translation>The interface stays off: no record of this chain turns it on again</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: записи подхода 11 игра проверяет как передачу управления (подход 10)</source>
        <translation>Never fires: the game considers the records of approach 11 as a hand-over (approach 10)</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: на подход %1 игра отвечает сама, не глядя в записи</source>
        <translation>Never fires: the game answers approach %1 itself, without looking at the records</translation>
    </message>
    <message>
        <source>Запись не сработает никогда: подхода %1 в игре не бывает</source>
        <translation>Never fires: the game never takes approach %1</translation>
    </message>
</context>
<context>
    <name>NpcNames</name>
    <message>
        <source>Барри</source>
        <translation>Barry</translation>
    </message>
    <message>
        <source>Блад</source>
        <translation>Blood</translation>
    </message>
    <message>
        <source>Рысь</source>
        <translation>Lynx</translation>
    </message>
    <message>
        <source>Гризли</source>
        <translation>Grizzly</translation>
    </message>
    <message>
        <source>Вики</source>
        <translation>Vicki</translation>
    </message>
    <message>
        <source>Тревер</source>
        <translation>Trevor</translation>
    </message>
    <message>
        <source>Хряп</source>
        <translation>Grunty</translation>
    </message>
    <message>
        <source>Иван</source>
        <translation>Ivan</translation>
    </message>
    <message>
        <source>Анаболик</source>
        <translation>Steroid</translation>
    </message>
    <message>
        <source>Игорь</source>
        <translation>Igor</translation>
    </message>
    <message>
        <source>Тень</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Рыжий</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Потрошитель</source>
        <translation>Reaper</translation>
    </message>
    <message>
        <source>Фидель</source>
        <translation>Fidel</translation>
    </message>
    <message>
        <source>Лиска</source>
        <translation>Fox</translation>
    </message>
    <message>
        <source>Сидней</source>
        <translation>Sidney</translation>
    </message>
    <message>
        <source>Гас</source>
        <translation>Gus</translation>
    </message>
    <message>
        <source>Сдоба</source>
        <translation>Buns</translation>
    </message>
    <message>
        <source>Айс</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Паук</source>
        <translation>Spider</translation>
    </message>
    <message>
        <source>Клифф</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Бык</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Стрелок</source>
        <translation>Hitman</translation>
    </message>
    <message>
        <source>Тоска</source>
        <translation>Buzz</translation>
    </message>
    <message>
        <source>Рейдер</source>
        <translation>Raider</translation>
    </message>
    <message>
        <source>Сова</source>
        <translation>Raven</translation>
    </message>
    <message>
        <source>Статик</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Лен</source>
        <translation>Len</translation>
    </message>
    <message>
        <source>Дэнни</source>
        <translation>Danny</translation>
    </message>
    <message>
        <source>Маг</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Стэфен</source>
        <translation>Stephen</translation>
    </message>
    <message>
        <source>Лысый</source>
        <translation>Scully</translation>
    </message>
    <message>
        <source>Злобный</source>
        <translation>Malice</translation>
    </message>
    <message>
        <source>Док. Кью</source>
        <translation>Dr. Q</translation>
    </message>
    <message>
        <source>Гвоздь</source>
        <translation>Nails</translation>
    </message>
    <message>
        <source>Тор</source>
        <translation>Thor</translation>
    </message>
    <message>
        <source>Стрелка</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>Волк</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>ЭмДи</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Лава</source>
        <translation>Meltdown</translation>
    </message>
    <message>
        <source>Биф</source>
        <translation>Biff</translation>
    </message>
    <message>
        <source>Нервный</source>
        <translation>Haywire</translation>
    </message>
    <message>
        <source>Кардан</source>
        <translation>Gasket</translation>
    </message>
    <message>
        <source>Бритва</source>
        <translation>Razor</translation>
    </message>
    <message>
        <source>Фло</source>
        <translation>Flo</translation>
    </message>
    <message>
        <source>Хоббит</source>
        <translation>Gumpy</translation>
    </message>
    <message>
        <source>Ларри</source>
        <translation>Larry</translation>
    </message>
    <message>
        <source>Пума</source>
        <translation>Cougar</translation>
    </message>
    <message>
        <source>Рикошет</source>
        <translation>Numb</translation>
    </message>
    <message>
        <source>Мясо</source>
        <translation>Bubba</translation>
    </message>
    <message>
        <source>PGMale1</source>
        <translation>PGMale1</translation>
    </message>
    <message>
        <source>PGMale2</source>
        <translation>PGMale2</translation>
    </message>
    <message>
        <source>PGMale3</source>
        <translation>PGMale3</translation>
    </message>
    <message>
        <source>PGLady1</source>
        <translation>PGLady1</translation>
    </message>
    <message>
        <source>PGLady2</source>
        <translation>PGLady2</translation>
    </message>
    <message>
        <source>PGLady3</source>
        <translation>PGLady3</translation>
    </message>
    <message>
        <source>Мигель|PGMale4</source>
        <translation>Miguel|PGMale4</translation>
    </message>
    <message>
        <source>Карлос|Гастон</source>
        <translation>Carlos|Gaston</translation>
    </message>
    <message>
        <source>Айра|Бычок</source>
        <translation>Ira|Stogie</translation>
    </message>
    <message>
        <source>Димитрий|Мануэль</source>
        <translation>Dimitri|Manuel</translation>
    </message>
    <message>
        <source>Девин|Биггинс</source>
        <translation>Devin|Biggins</translation>
    </message>
    <message>
        <source>Робот|Джон Кульба</source>
        <translation>Robot|John Kulba</translation>
    </message>
    <message>
        <source>Гамос|Робот</source>
        <translation>Hamous|Robot</translation>
    </message>
    <message>
        <source>Слай (киллер)|Текс</source>
        <translation>Slay (hitman)|Tex</translation>
    </message>
    <message>
        <source>RPC</source>
        <translation>RPC</translation>
    </message>
    <message>
        <source>Динамо</source>
        <translation>Dynamo</translation>
    </message>
    <message>
        <source>Шенк</source>
        <translation>Shank</translation>
    </message>
    <message>
        <source>Игги</source>
        <translation>Iggy</translation>
    </message>
    <message>
        <source>Винс</source>
        <translation>Vince</translation>
    </message>
    <message>
        <source>Конрад</source>
        <translation>Conrad</translation>
    </message>
    <message>
        <source>Бешеный</source>
        <translation>Maddog</translation>
    </message>
    <message>
        <source>Даррел|Бетти</source>
        <translation>Darrel|Betty</translation>
    </message>
    <message>
        <source>Перко|Рауль</source>
        <translation>Perko|Raul</translation>
    </message>
    <message>
        <source>Дейдрана|Моррис</source>
        <translation>Deidranna|Morris</translation>
    </message>
    <message>
        <source>Онти|Джерри Мелоу</source>
        <translation>Auntie|Jerry Melo</translation>
    </message>
    <message>
        <source>Энрико Чивальдори|Руди Твоскиду</source>
        <translation>Enrico Chivaldori|Rudy Tvoskidu</translation>
    </message>
    <message>
        <source>Кармэн</source>
        <translation>Carmen</translation>
    </message>
    <message>
        <source>Джо</source>
        <translation>Joe</translation>
    </message>
    <message>
        <source>Стивен</source>
        <translation>Steve</translation>
    </message>
    <message>
        <source>Крыс</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Мамаша</source>
        <translation>Matron</translation>
    </message>
    <message>
        <source>Крис (Иммитатор)</source>
        <translation>Chris (Imposter)</translation>
    </message>
    <message>
        <source>Боб (травм. шахтер)</source>
        <translation>Bob (injured miner)</translation>
    </message>
    <message>
        <source>Брэнда</source>
        <translation>Brenda</translation>
    </message>
    <message>
        <source>Босс</source>
        <translation>Kingpin</translation>
    </message>
    <message>
        <source>Дэррен Ван Гаусен</source>
        <translation>Darren Van Haussen</translation>
    </message>
    <message>
        <source>Мария</source>
        <translation>Maria</translation>
    </message>
    <message>
        <source>Энжел</source>
        <translation>Angel</translation>
    </message>
    <message>
        <source>Джои</source>
        <translation>Joey</translation>
    </message>
    <message>
        <source>Тони</source>
        <translation>Tony</translation>
    </message>
    <message>
        <source>Фрэнк</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>Спайк</source>
        <translation>Spike</translation>
    </message>
    <message>
        <source>Дэймон</source>
        <translation>Damon</translation>
    </message>
    <message>
        <source>Кайл</source>
        <translation>Kyle</translation>
    </message>
    <message>
        <source>Микки О&apos;Браен</source>
        <translation>Micky O&apos;Brien</translation>
    </message>
    <message>
        <source>Всадник</source>
        <translation>Skyrider</translation>
    </message>
    <message>
        <source>Пабло</source>
        <translation>Pablo</translation>
    </message>
    <message>
        <source>Салватор Лаппус</source>
        <translation>Salvatore Lappus</translation>
    </message>
    <message>
        <source>Отец Джон Уокер</source>
        <translation>Father John Walker</translation>
    </message>
    <message>
        <source>Фатима</source>
        <translation>Fatima</translation>
    </message>
    <message>
        <source>Кристин</source>
        <translation>Kristin</translation>
    </message>
    <message>
        <source>Гордон</source>
        <translation>Gordon</translation>
    </message>
    <message>
        <source>Болтун</source>
        <translation>Gabby</translation>
    </message>
    <message>
        <source>Док.Эрнест Пиппин (Ученый нижнего уровня Орты)</source>
        <translation>Dr. Ernest Pippin (scientist of Orta&apos;s lower level)</translation>
    </message>
    <message>
        <source>Фред Моррис (нач. шахты)</source>
        <translation>Fred Morris (mine boss)</translation>
    </message>
    <message>
        <source>Мадам Лайла</source>
        <translation>Madame Layla</translation>
    </message>
    <message>
        <source>Янни</source>
        <translation>Yanni</translation>
    </message>
    <message>
        <source>Марта Грэхем</source>
        <translation>Martha Graham</translation>
    </message>
    <message>
        <source>Тиффани Эдди</source>
        <translation>Tiffany Eddie</translation>
    </message>
    <message>
        <source>Теодор Рексал</source>
        <translation>Theodore Rexall</translation>
    </message>
    <message>
        <source>Химик</source>
        <translation>Druggist</translation>
    </message>
    <message>
        <source>Джейк Камерон</source>
        <translation>Jake Cameron</translation>
    </message>
    <message>
        <source>Пакос</source>
        <translation>Pacos</translation>
    </message>
    <message>
        <source>Дейв Герард (Хаммер)</source>
        <translation>Dave Gerard (Hummer)</translation>
    </message>
    <message>
        <source>Скиппер</source>
        <translation>Skipper</translation>
    </message>
    <message>
        <source>Ганс</source>
        <translation>Hans</translation>
    </message>
    <message>
        <source>Джон Кульба</source>
        <translation>John Kulba</translation>
    </message>
    <message>
        <source>Мэри Кульба</source>
        <translation>Mary Kulba</translation>
    </message>
    <message>
        <source>Генерал</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Сержант Кротт</source>
        <translation>Sergeant Krott</translation>
    </message>
    <message>
        <source>Арманд Ричи</source>
        <translation>Armand Richie</translation>
    </message>
    <message>
        <source>Лора Ричи</source>
        <translation>Lora Richie</translation>
    </message>
    <message>
        <source>Фрэнс Хинкль</source>
        <translation>Franz Hinkle</translation>
    </message>
    <message>
        <source>Говард (аптекарь)</source>
        <translation>Howard (pharmacist)</translation>
    </message>
    <message>
        <source>Сэм</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Элдин (охранник музея)</source>
        <translation>Eldin (museum guard)</translation>
    </message>
    <message>
        <source>Арнольд</source>
        <translation>Arnie</translation>
    </message>
    <message>
        <source>Тина</source>
        <translation>Tina</translation>
    </message>
    <message>
        <source>Фредо</source>
        <translation>Fredo</translation>
    </message>
    <message>
        <source>Вальтер Баззон (Ученый верхнего уровня Орты)</source>
        <translation>Walter Buzzon (scientist of Orta&apos;s upper level)</translation>
    </message>
    <message>
        <source>Дженни</source>
        <translation>Jenny</translation>
    </message>
    <message>
        <source>Билли</source>
        <translation>Billy</translation>
    </message>
    <message>
        <source>Брюстер</source>
        <translation>Brewster</translation>
    </message>
    <message>
        <source>Элиотт</source>
        <translation>Elliot</translation>
    </message>
    <message>
        <source>Дерик (появляется после смерти Дейдраны)</source>
        <translation>Derek (appears after Deidranna&apos;s death)</translation>
    </message>
    <message>
        <source>Оливер (появляется после смерти Дейдраны)</source>
        <translation>Oliver (appears after Deidranna&apos;s death)</translation>
    </message>
    <message>
        <source>Вальдо (авиамеханик)</source>
        <translation>Waldo (aircraft mechanic)</translation>
    </message>
    <message>
        <source>Дорин</source>
        <translation>Doreen</translation>
    </message>
    <message>
        <source>Джим (киллер)</source>
        <translation>Jim (hitman)</translation>
    </message>
    <message>
        <source>Джек (киллер)</source>
        <translation>Jack (hitman)</translation>
    </message>
    <message>
        <source>Олаф (киллер)</source>
        <translation>Olaf (hitman)</translation>
    </message>
    <message>
        <source>Рэй (киллер)</source>
        <translation>Ray (hitman)</translation>
    </message>
    <message>
        <source>Ольга (киллерша)</source>
        <translation>Olga (hitwoman)</translation>
    </message>
    <message>
        <source>Тайрон (киллер)</source>
        <translation>Tyrone (hitman)</translation>
    </message>
    <message>
        <source>Шиз (робот)</source>
        <translation>Madlab (robot)</translation>
    </message>
    <message>
        <source>Кейт</source>
        <translation>Keith</translation>
    </message>
    <message>
        <source>Мэтт Дункан</source>
        <translation>Matt Duncan</translation>
    </message>
    <message>
        <source>Майк</source>
        <translation>Mike</translation>
    </message>
    <message>
        <source>Дэрил</source>
        <translation>Daryl</translation>
    </message>
    <message>
        <source>Херв (бармэн)</source>
        <translation>Herve (bartender)</translation>
    </message>
    <message>
        <source>Питер (бармэн)</source>
        <translation>Peter (bartender)</translation>
    </message>
    <message>
        <source>Альберто (бармэн)</source>
        <translation>Alberto (bartender)</translation>
    </message>
    <message>
        <source>Карло (бармэн)</source>
        <translation>Carlo (bartender)</translation>
    </message>
    <message>
        <source>Мэнни (бармэн)</source>
        <translation>Manny (bartender)</translation>
    </message>
    <message>
        <source>Освальд (нач. шахты)</source>
        <translation>Oswald (mine boss)</translation>
    </message>
    <message>
        <source>Кэльвин (нач. шахты)</source>
        <translation>Calvin (mine boss)</translation>
    </message>
    <message>
        <source>Карл (нач. шахты)</source>
        <translation>Carl (mine boss)</translation>
    </message>
    <message>
        <source>Спек Т.Кляйн</source>
        <translation>Speck T. Kline</translation>
    </message>
    <message>
        <source>Хаммер</source>
        <translation>Hummer</translation>
    </message>
    <message>
        <source>Эльдорадо</source>
        <translation>Eldorado</translation>
    </message>
    <message>
        <source>Трак</source>
        <translation>Truck</translation>
    </message>
    <message>
        <source>Вертолет</source>
        <translation>Helicopter</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>имя файла не кончается на .po, .csv или .json</source>
        <translation>the file name does not end in .po, .csv or .json</translation>
    </message>
    <message>
        <source>Знака %1 нет в Windows-1251 (русское издание)</source>
        <translation>The character %1 is not in Windows-1251 (the Russian edition)</translation>
    </message>
    <message>
        <source>Знак %1 не записать в единицах UTF-16 движка</source>
        <translation>The character %1 cannot be written in the engine's UTF-16 units</translation>
    </message>
    <message>
        <source>Слишком длинная фраза: %1 знаков, помещается %2</source>
        <translation>The phrase is too long: %1 characters, %2 fit</translation>
    </message>
    <message>
        <source>Сохранить изменения в фразах %1?</source>
        <translation>Save the changes to the phrases of %1?</translation>
    </message>
    <message>
        <source>Файл %1 изменён другой программой после чтения. Записать поверх?</source>
        <translation>The file %1 was changed by another program since it was read. Write over it?</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Открыть файл фраз...</source>
        <translation>Open phrase file...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Экспорт для перевода (PO, CSV, JSON)...</source>
        <translation>Export for translation (PO, CSV, JSON)...</translation>
    </message>
    <message>
        <source>Импорт перевода...</source>
        <translation>Import a translation...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Новая фраза в конце</source>
        <translation>New phrase at the end</translation>
    </message>
    <message>
        <source>Кодировка:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>русское издание (Windows-1251)</source>
        <translation>Russian edition (Windows-1251)</translation>
    </message>
    <message>
        <source>другие издания (UTF-16 движка)</source>
        <translation>other editions (the engine's UTF-16)</translation>
    </message>
    <message>
        <source>нет файла фраз</source>
        <translation>no phrase file</translation>
    </message>
    <message>
        <source>Фразы</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Сначала сохраните изменения: файл читается заново в другой кодировке.</source>
        <translation>Save the changes first: the file is read again in the other encoding.</translation>
    </message>
    <message>
        <source>Файл фраз</source>
        <translation>Phrase file</translation>
    </message>
    <message>
        <source>Сохранить фразы как</source>
        <translation>Save the phrases as</translation>
    </message>
    <message>
        <source>Экспорт фраз</source>
        <translation>Export phrases</translation>
    </message>
    <message>
        <source>Импорт перевода</source>
        <translation>Import a translation</translation>
    </message>
    <message>
        <source>Ничего не взято из %1:</source>
        <translation>Nothing was taken from %1:</translation>
    </message>
    <message numerus="yes">
        <source>Остался %n знак|Осталось %n знака|Осталось %n знаков</source>
        <translation>
            <numerusform>%n character left</numerusform>
            <numerusform>%n characters left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Лишний %n знак|Лишних %n знака|Лишних %n знаков</source>
        <translation>
            <numerusform>%n character too many</numerusform>
            <numerusform>%n characters too many</numerusform>
        </translation>
    </message>
    <message>
        <source>Фразы|*.edt;*.EDT;*.json|Все файлы|*</source>
        <translation>Phrases|*.edt;*.EDT;*.json|All files|*</translation>
    </message>
    <message>
        <source>Фразы|*.edt|Фразы для модов|*.edt.json</source>
        <translation>Phrases|*.edt|Phrases for mods|*.edt.json</translation>
    </message>
    <message>
        <source>Для переводчиков, gettext|*.po|Таблица|*.csv|Список JSON для модов|*.edt.json</source>
        <translation>For translators, gettext|*.po|Table|*.csv|JSON list for mods|*.edt.json</translation>
    </message>
    <message>
        <source>Перевод|*.po;*.csv;*.json|Все файлы|*</source>
        <translation>Translation|*.po;*.csv;*.json|All files|*</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>не строка PO</source>
        <translation>not a PO line</translation>
    </message>
    <message>
        <source>msgstr без msgid</source>
        <translation>msgstr without msgid</translation>
    </message>
    <message>
        <source>фраза %1: нет такого номера (0..%2)</source>
        <translation>message %1: no such message number (0..%2)</translation>
    </message>
    <message>
        <source>в нём нет фраз %1 (в нём: %2)</source>
        <translation>no message of %1 in it (it holds %2)</translation>
    </message>
    <message>
        <source>не текст UTF-8</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>контекст не называет фразу (&quot;057.edt #18&quot;)</source>
        <translation>the context names no message (&quot;057.edt #18&quot;)</translation>
    </message>
    <message>
        <source>нет строки заголовка</source>
        <translation>no header line</translation>
    </message>
    <message>
        <source>в заголовке нет столбца &quot;message&quot; или &quot;text&quot;</source>
        <translation>the header names no &quot;message&quot; or no &quot;text&quot; column</translation>
    </message>
    <message>
        <source>нет номера фразы и текста</source>
        <translation>no message number and text</translation>
    </message>
    <message>
        <source>единицах UTF-16 движка</source>
        <translation>the engine's UTF-16 units</translation>
    </message>
    <message>
        <source>слишком длинная: %1 знаков, помещается %2</source>
        <translation>too long: %1 characters, %2 fit</translation>
    </message>
    <message>
        <source>знака %1 нет в %2</source>
        <translation>%1 is not in %2</translation>
    </message>
    <message>
        <source>фраза %1: %2</source>
        <translation>message %1: %2</translation>
    </message>
    <message>
        <source>файл не читается: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>фраза %1, единица %2 (%3) - не код Windows-1251: это не текст русского издания</source>
        <translation>message %1, unit %2 (%3) is not a Windows-1251 code: not the Russian edition's text</translation>
    </message>
    <message>
        <source>фраза %1, единица %2 (%3) - половина знака без пары: это не текст UTF-16</source>
        <translation>message %1, unit %2 (%3) is half a character alone: not UTF-16 text</translation>
    </message>
    <message>
        <source>не список строк JSON: %1</source>
        <translation>not a JSON list of strings: %1</translation>
    </message>
</context>
<context>
    <name>QuestsGive</name>
    <message>
        <source>Доставить письмо Мигелю</source>
        <translation>Deliver the letter to Miguel</translation>
    </message>
    <message>
        <source>Повстанцам нужна провизия из Драссена</source>
        <translation>The rebels need food from Drassen</translation>
    </message>
    <message>
        <source>Награда за головы терористов</source>
        <translation>Bounty on the terrorists&apos; heads</translation>
    </message>
    <message>
        <source>Босс предлагает $20,000 за Кубок</source>
        <translation>Kingpin offers $20,000 for the chalice</translation>
    </message>
    <message>
        <source>Босс хочет свои деньги назад</source>
        <translation>Kingpin wants his money back</translation>
    </message>
    <message>
        <source>Найти мальчишку Джои</source>
        <translation>Find the boy Joey</translation>
    </message>
    <message>
        <source>Энжел хочет, чтобы Марию спасли</source>
        <translation>Angel wants Maria rescued</translation>
    </message>
    <message>
        <source>Людям Читзены нужно вернуть Кубок</source>
        <translation>The people of Chitzena need their chalice back</translation>
    </message>
    <message>
        <source>Отряд в плену! (и Альма не освобожденна&lt;I-13&gt;)</source>
        <translation>The squad is captured! (and Alma not liberated&lt;I-13&gt;)</translation>
    </message>
    <message>
        <source>Отряд в плену! (и Альма освобожденна&lt;I-13&gt;)</source>
        <translation>The squad is captured! (and Alma liberated&lt;I-13&gt;)</translation>
    </message>
    <message>
        <source>Фермеры к востоку от Камбрии совсем охуели</source>
        <translation>The farmers east of Cambria have gone completely nuts</translation>
    </message>
    <message>
        <source>Ученый Дейдраны сбежал!</source>
        <translation>Deidranna&apos;s scientist has escaped!</translation>
    </message>
    <message>
        <source>Нужна видеокамера для робота</source>
        <translation>A video camera is needed for the robot</translation>
    </message>
    <message>
        <source>Альму затерроризировали Кошки-Убийцы!</source>
        <translation>Bloodcats terrorize Alma!</translation>
    </message>
    <message>
        <source>Отшельник знает все про этих &apos;тварей&apos;</source>
        <translation>The hermit knows all about these &apos;creatures&apos;</translation>
    </message>
    <message>
        <source>Гигантские &apos;жуки&apos; в шахтах!</source>
        <translation>Giant &apos;bugs&apos; in the mines!</translation>
    </message>
    <message>
        <source>Где-то есть пилот вертолета</source>
        <translation>Somewhere there is a helicopter pilot</translation>
    </message>
    <message>
        <source>Доставить Небесного Всадника к вертолету в Драссене</source>
        <translation>Bring Skyrider to the helicopter in Drassen</translation>
    </message>
    <message>
        <source>Нужно освободить Динамо из тюрьмы Тикса</source>
        <translation>Dynamo must be freed from the Tixa prison</translation>
    </message>
    <message>
        <source>Сопроводить туристов в драссенский аэропорт</source>
        <translation>Escort the tourists to the Drassen airport</translation>
    </message>
    <message>
        <source>Очевидно, Дорин жестоко обращается с детьми</source>
        <translation>Doreen evidently mistreats children</translation>
    </message>
    <message>
        <source>Мечта Кайла - владеть магазинчиком кожаной галантереи</source>
        <translation>Kyle dreams of owning a leather goods shop</translation>
    </message>
    <message>
        <source>Шенк можеть достать топлива, если его доставить в Эстони</source>
        <translation>Shank can get fuel if he is brought to Estoni</translation>
    </message>
    <message>
        <source>No 23 Yet|Найти и уничтожить ракеты</source>
        <translation>No 23 Yet|Find and destroy the missiles</translation>
    </message>
    <message>
        <source>No 24 Yet|Интернет-соединение на лэптопе не работает</source>
        <translation>No 24 Yet|The laptop&apos;s Internet connection is down</translation>
    </message>
    <message>
        <source>Убить Дейдрану|Убрать Кошек-Убийц со склада Бетти</source>
        <translation>Kill Deidranna|Clear the bloodcats out of Betty&apos;s warehouse</translation>
    </message>
    <message>
        <source>No 26 Yet|Найти древний мушкет для Рауля</source>
        <translation>No 26 Yet|Find an antique musket for Raul</translation>
    </message>
    <message>
        <source>No 27 Yet</source>
        <translation>No 27 Yet</translation>
    </message>
    <message>
        <source>No 28 Yet</source>
        <translation>No 28 Yet</translation>
    </message>
    <message>
        <source>No 29 Yet</source>
        <translation>No 29 Yet</translation>
    </message>
</context>
<context>
    <name>QuestsTake</name>
    <message>
        <source>Воссоединение с повстанцами</source>
        <translation>Reunited with the rebels</translation>
    </message>
    <message>
        <source>Отец Уокер организует снабжение провизией</source>
        <translation>Father Walker arranges the food supply</translation>
    </message>
    <message>
        <source>Все террористы пойманы</source>
        <translation>All terrorists caught</translation>
    </message>
    <message>
        <source>Отдал кубок Боссу</source>
        <translation>Gave the chalice to Kingpin</translation>
    </message>
    <message>
        <source>С Боссом покончено</source>
        <translation>Done with Kingpin</translation>
    </message>
    <message>
        <source>Джои вернулся домой</source>
        <translation>Joey is back home</translation>
    </message>
    <message>
        <source>Мария спасена</source>
        <translation>Maria rescued</translation>
    </message>
    <message>
        <source>Кубок возвращен</source>
        <translation>Chalice returned</translation>
    </message>
    <message>
        <source>Узники обнаружены!</source>
        <translation>Prisoners found!</translation>
    </message>
    <message>
        <source>Допрос Дейдраны</source>
        <translation>Interrogation by Deidranna</translation>
    </message>
    <message>
        <source>Дело с фермерами решено</source>
        <translation>The farmer business is settled</translation>
    </message>
    <message>
        <source>Ученый Дейдраны обнаружен</source>
        <translation>Deidranna&apos;s scientist found</translation>
    </message>
    <message>
        <source>Отдал камеру Шизу</source>
        <translation>Gave the camera to Madlab</translation>
    </message>
    <message>
        <source>С Кошками покончено</source>
        <translation>Done with the bloodcats</translation>
    </message>
    <message>
        <source>Отшельник обнаружен</source>
        <translation>Hermit found</translation>
    </message>
    <message>
        <source>Убил королевского жука!</source>
        <translation>Killed the queen bug!</translation>
    </message>
    <message>
        <source>Пилот вертолета обнаружен</source>
        <translation>Helicopter pilot found</translation>
    </message>
    <message>
        <source>Небесный наездник работает на нас</source>
        <translation>Skyrider works for us</translation>
    </message>
    <message>
        <source>Динамо больше не заключенный</source>
        <translation>Dynamo is no longer a prisoner</translation>
    </message>
    <message>
        <source>С туристами все в порядке</source>
        <translation>The tourists are fine</translation>
    </message>
    <message>
        <source>С Дорин покончено</source>
        <translation>Done with Doreen</translation>
    </message>
    <message>
        <source>Отдал Кайлу документы на кожаную галантерею Энжела</source>
        <translation>Gave Kyle the papers to Angel&apos;s leather goods shop</translation>
    </message>
    <message>
        <source>Джейк продаст топлива</source>
        <translation>Jake will sell fuel</translation>
    </message>
    <message>
        <source>No 23 Yet|Ракеты уничтожены!</source>
        <translation>No 23 Yet|Missiles destroyed!</translation>
    </message>
    <message>
        <source>No 24 Yet|Интернет-соединение на лэптопе заработало</source>
        <translation>No 24 Yet|The laptop&apos;s Internet connection works again</translation>
    </message>
    <message>
        <source>Дейдрана убита|Кошек больше нет</source>
        <translation>Deidranna killed|The cats are gone</translation>
    </message>
    <message>
        <source>No 26 Yet|Мушкет продан Раулю</source>
        <translation>No 26 Yet|Musket sold to Raul</translation>
    </message>
    <message>
        <source>No 27 Yet</source>
        <translation>No 27 Yet</translation>
    </message>
    <message>
        <source>No 28 Yet</source>
        <translation>No 28 Yet</translation>
    </message>
    <message>
        <source>No 29 Yet</source>
        <translation>No 29 Yet</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Bad record</source>
        <translation>Bad record</translation>
    </message>
    <message>
        <source>Record no exist</source>
        <translation>Record no exist</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;?&gt;</source>
        <translation>Quest №_%1 &lt;?&gt;</translation>
    </message>
    <message>
        <source>Эта запись будет сработывать всегда, без передачи на стандартные записи</source>
        <translation>This record fires every time, without passing on to the standard records</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз во всей игре и управление передастся стандартной записи</source>
        <translation>This record fires only once in the whole game, and control passes to the standard record</translation>
    </message>
    <message>
        <source>Эта запись сработает всегда и при повторе управление передастся стандартные записи</source>
        <translation>This record always fires, and on a repeat control passes to the standard records</translation>
    </message>
    <message>
        <source>&lt;?&gt;</source>
        <translation>&lt;?&gt;</translation>
    </message>
    <message>
        <source>№_%1 Запись не проверят наличия у НПЦ предметов</source>
        <translation>№_%1 The record does not check that the NPC has an item</translation>
    </message>
    <message>
        <source>Предмет №_%1 &lt;%2&gt; должен быть у НПЦ</source>
        <translation>Item №_%1 &lt;%2&gt; must be held by the NPC</translation>
    </message>
    <message>
        <source>№_%1&lt;?&gt;</source>
        <translation>№_%1&lt;?&gt;</translation>
    </message>
    <message>
        <source>Данная запись не проверяет тригеры на логические значение True</source>
        <translation>This record does not check a trigger for the value True</translation>
    </message>
    <message>
        <source>Тригер №_%1 &lt;%2&gt; должен быть выполнен</source>
        <translation>Trigger №_%1 &lt;%2&gt; must be fulfilled</translation>
    </message>
    <message>
        <source>№_%1   слишком большое число! (всего 500 тригеров (0-499))</source>
        <translation>№_%1   number too large! (500 triggers in all (0-499))</translation>
    </message>
    <message>
        <source>Данная запись не проверяет тригеры на логические значение False</source>
        <translation>This record does not check a trigger for the value False</translation>
    </message>
    <message>
        <source>Тригер №_%1 &lt;%2&gt; не должен быть выполненым</source>
        <translation>Trigger №_%1 &lt;%2&gt; must not be fulfilled</translation>
    </message>
    <message>
        <source>№_-1 Запись не проверяет получение квеста игроком</source>
        <translation>№_-1 The record does not check whether the player has received a quest</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; уже должен быть получен игроком</source>
        <translation>Quest №_%1 &lt;%2&gt; must already have been received by the player</translation>
    </message>
    <message>
        <source>Данная запись не сработает никогда!</source>
        <translation>This record will never fire!</translation>
    </message>
    <message>
        <source>Данная запись сработает с начала игры</source>
        <translation>This record fires from the start of the game</translation>
    </message>
    <message>
        <source>Данная запись сработает начиная с %1 дня</source>
        <translation>This record fires from day %1 on</translation>
    </message>
    <message>
        <source>Ограничений на срабатование данной записи нет</source>
        <translation>There is no limit on when this record fires</translation>
    </message>
    <message>
        <source>Данная запись сработает только до %1 дня</source>
        <translation>This record fires only until day %1</translation>
    </message>
    <message>
        <source>№_%1 &lt;%2&gt;</source>
        <translation>№_%1 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Вероятно данный НПЦ никогда не вступит в диалог с игроком. (Ур. лид. должен быть %1)</source>
        <translation>This NPC will probably never talk to the player. (Leadership would have to be %1)</translation>
    </message>
    <message>
        <source>Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства</source>
        <translation>This NPC talks to the player whatever the player&apos;s leadership</translation>
    </message>
    <message>
        <source>Данный НПЦ вступит в диалог с игроком, при уровене лидерства игрока &gt; %1</source>
        <translation>This NPC talks to the player when the player&apos;s leadership is &gt; %1</translation>
    </message>
    <message>
        <source>НПЦ ничего не скажет</source>
        <translation>The NPC says nothing</translation>
    </message>
    <message>
        <source>НПЦ скажет фразу №_%1</source>
        <translation>The NPC says phrase №_%1</translation>
    </message>
    <message>
        <source>Байт 14 = &apos;FF&apos; (НПЦ ничего не скажет), байт 15 должен быть равен &apos;01&apos;!</source>
        <translation>Byte 14 = &apos;FF&apos; (the NPC says nothing), byte 15 must be &apos;01&apos;!</translation>
    </message>
    <message>
        <source>НПЦ скажет только фразу №_%1</source>
        <translation>The NPC says only phrase №_%1</translation>
    </message>
    <message>
        <source>По умолчанию этот байт должен быть равен &apos;01&apos; !</source>
        <translation>By default this byte must be &apos;01&apos; !</translation>
    </message>
    <message>
        <source>НПЦ скажет %1 фразы, после фразы №_%2 (включительно)</source>
        <translation>The NPC says %1 phrases, from phrase №_%2 on (inclusive)</translation>
    </message>
    <message>
        <source>НПЦ скажет %1 фраз, после фразы №_%2 (включительно)</source>
        <translation>The NPC says %1 phrases, from phrase №_%2 on (inclusive)</translation>
    </message>
    <message>
        <source>Данная запись не дает квестов</source>
        <translation>This record gives no quest</translation>
    </message>
    <message>
        <source>Игрок получает квест №_%1 &lt;%2&gt;</source>
        <translation>The player receives quest №_%1 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Данная запись не принимает квестов</source>
        <translation>This record completes no quest</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt;</source>
        <translation>Quest №_%1 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Данная запись не передает управление</source>
        <translation>This record does not pass control on</translation>
    </message>
    <message>
        <source>Управление передается %1 (№_#%2)</source>
        <translation>Control passes to %1 (№_#%2)</translation>
    </message>
    <message>
        <source>Запись не передаст управление #%1 т.к. макс. № НПЦ -169 (см. Bynarydata\Prof.dat)</source>
        <translation>The record will not pass control to #%1, as the highest NPC № is 169 (see Bynarydata\Prof.dat)</translation>
    </message>
    <message>
        <source>Управление передается на запись №_%1 (Record #%2)</source>
        <translation>Control passes to record №_%1 (Record #%2)</translation>
    </message>
    <message>
        <source>№_%1 - файл может иметь максимум 50 записей по 32 байта (0-49)</source>
        <translation>№_%1 - a file can have at most 50 records of 32 bytes (0-49)</translation>
    </message>
    <message>
        <source>Unknown byte</source>
        <translation>Unknown byte</translation>
    </message>
    <message>
        <source>Данный байт у всех существующих НПЦ = &apos;00&apos;!</source>
        <translation>This byte is &apos;00&apos; in every existing NPC!</translation>
    </message>
    <message>
        <source>Данная запись не переводит тригеры в логическое значение True</source>
        <translation>This record does not set a trigger to the value True</translation>
    </message>
    <message>
        <source>Тригер №_%1 &lt;%2&gt; будет переведен в значение True</source>
        <translation>Trigger №_%1 &lt;%2&gt; will be set to True</translation>
    </message>
    <message>
        <source>№_%1 слишком большое число! (всего 500 тригеров (0-499))</source>
        <translation>№_%1 number too large! (500 triggers in all (0-499))</translation>
    </message>
    <message>
        <source>НПЦ не пердает игроку ни каких предметов</source>
        <translation>The NPC gives the player no item</translation>
    </message>
    <message>
        <source>При выполнении всех условий предмет №_%1 &lt;%2&gt; будет передан игроку </source>
        <translation>When all conditions are met, item №_%1 &lt;%2&gt; is given to the player</translation>
    </message>
    <message>
        <source>№_%1 &lt;?&gt;</source>
        <translation>№_%1 &lt;?&gt;</translation>
    </message>
    <message>
        <source>Данная запись не перемещает НПЦ</source>
        <translation>This record does not move the NPC</translation>
    </message>
    <message>
        <source>НПЦ переместиться на координаты %1</source>
        <translation>The NPC moves to the coordinates %1</translation>
    </message>
    <message>
        <source>Данные байты у всех существующих НПЦ = &apos;00&apos;!</source>
        <translation>These bytes are &apos;00&apos; in every existing NPC!</translation>
    </message>
    <message>
        <source>Unknown bytes</source>
        <translation>Unknown bytes</translation>
    </message>
    <message>
        <source>Запись уже помечена как сказанная: игра ее пропускает, пока пометка не снята</source>
        <translation>The record is already marked as said: the game passes it over until the mark is cleared</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз во всей игре, и она уже помечена как сказанная: игра ее пропускает</source>
        <translation>This record fires only once in the whole game, and it is already marked as said: the game passes it over</translation>
    </message>
    <message>
        <source>Эта запись сработает один раз за разговор, и она уже помечена как сказанная: до конца разговора игра ее пропускает</source>
        <translation>This record fires once per conversation, and it is already marked as said: the game passes it over until the conversation ends</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз во всей игре (и не больше раза за разговор)</source>
        <translation>This record fires only once in the whole game (and no more than once per conversation)</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз во всей игре (и не больше раза за разговор), и она уже помечена как сказанная: игра ее пропускает</source>
        <translation>This record fires only once in the whole game (and no more than once per conversation), and it is already marked as said: the game passes it over</translation>
    </message>
    <message>
        <source>№_%1 У НПЦ должен быть любой предмет</source>
        <translation>№_%1 The NPC must hold any item</translation>
    </message>
    <message>
        <source>№_%1 У НПЦ должна быть любая винтовка</source>
        <translation>№_%1 The NPC must hold any rifle</translation>
    </message>
    <message>
        <source>№_%1 НПЦ должен стоять на клетке %2</source>
        <translation>№_%1 The NPC must stand on grid %2</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; еще не должен быть получен игроком (%3 = 100 + %1)</source>
        <translation>Quest №_%1 &lt;%2&gt; must not have been started by the player yet (%3 = 100 + %1)</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; уже должен быть выполнен игроком (%3 = 200 + %1)</source>
        <translation>Quest №_%1 &lt;%2&gt; must already be done by the player (%3 = 200 + %1)</translation>
    </message>
    <message>
        <source>Данная запись сработает только в новый день, после того дня, когда НПЦ говорил в последний раз</source>
        <translation>This record fires only on a new day, after the day the NPC last spoke</translation>
    </message>
    <message>
        <source>Вероятно данный НПЦ никогда не вступит в диалог с игроком: его желание говорить (лидерство наемника и мнение НПЦ о нем) должно быть не меньше %1</source>
        <translation>This NPC will probably never talk to the player: his desire to talk (the merc&apos;s leadership and the NPC&apos;s opinion of him) would have to be at least %1</translation>
    </message>
    <message>
        <source>Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше %1</source>
        <translation>This NPC talks to the player when his desire to talk (the merc&apos;s leadership and the NPC&apos;s opinion of him) is at least %1</translation>
    </message>
    <message>
        <source>Данная запись не проверяет желание НПЦ говорить с игроком</source>
        <translation>This record does not check the NPC&apos;s desire to talk to the player</translation>
    </message>
    <message>
        <source>Управление передается ближайшему наемнику, который видит НПЦ (№_#%1)</source>
        <translation>Control passes to the closest merc who sees the NPC (№_#%1)</translation>
    </message>
    <message>
        <source>Управление передается самому НПЦ (№_#%1)</source>
        <translation>Control passes to the NPC itself (№_#%1)</translation>
    </message>
    <message>
        <source>№_%1 &lt;НПЦ поворачивается к %2 (№_#%3), прежде чем заговорить&gt;</source>
        <translation>№_%1 &lt;The NPC turns to face %2 (№_#%3) before speaking&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;Перед перемещением: %2&gt;</source>
        <translation>№_%1 &lt;Before moving: %2&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;Перед перемещением НПЦ поворачивается к %2 (№_#%3)&gt;</source>
        <translation>№_%1 &lt;Before moving, the NPC turns to face %2 (№_#%3)&gt;</translation>
    </message>
    <message>
        <source>Запись помечена как сказанная, а без бита 0004 игра пометку не снимет: не сработает никогда</source>
        <translation>The record is marked as said, and without bit 0004 the game never clears it: it never fires</translation>
    </message>
    <message>
        <source>Один раз в игре и уже помечена как сказанная (без 0004 навсегда): не сработает никогда</source>
        <translation>Once in the game and already marked as said (for good without 0004): it never fires</translation>
    </message>
    <message>
        <source>Один раз за разговор; уже помечена как сказанная, пометка снимется в следующем разговоре</source>
        <translation>Once per conversation; marked as said now, cleared at the next conversation</translation>
    </message>
    <message>
        <source>Один раз за разговор: пометку бита 0004 игра снимает в каждом новом разговоре, 0002 ее не держит</source>
        <translation>Once per conversation: the game clears bit 0004&apos;s mark at each new conversation, 0002 does not keep it</translation>
    </message>
    <message>
        <source>Один раз за разговор (0002 не держит); уже помечена как сказанная, пометка снимется в следующем разговоре</source>
        <translation>Once per conversation (0002 does not keep it); marked as said now, cleared at the next conversation</translation>
    </message>
    <message>
        <source>Предмет №_%1 &lt;%2&gt; должен быть передан НПЦ</source>
        <translation>Item №_%1 &lt;%2&gt; must be handed to the NPC</translation>
    </message>
    <message>
        <source>№_%1 НПЦ должны передать любой предмет</source>
        <translation>№_%1 Any item must be handed to the NPC</translation>
    </message>
    <message>
        <source>№_%1 НПЦ должны передать любую винтовку или пулемет (игра сравнивает так каждую переданную винтовку)</source>
        <translation>№_%1 Any rifle or machine gun must be handed to the NPC (the game matches every rifle handed over so)</translation>
    </message>
    <message>
        <source>№_%1 Подходит только переданный предмет (воздействие 6): здесь запись не сработает никогда</source>
        <translation>№_%1 Only an item handed over matches (approach 6): here the record never fires</translation>
    </message>
    <message>
        <source>№_%1 Запись не называет предмет: на воздействии 6 (передача предмета) игра ее никогда не выбирает</source>
        <translation>№_%1 The record names no item: on approach 6 (an item handed over) the game never picks it</translation>
    </message>
    <message>
        <source>№_%1 На воздействии 6 игра сравнивает только переданный предмет: запись с номером клетки не сработает никогда</source>
        <translation>№_%1 On approach 6 the game matches only the item handed over: a record with a grid number never fires</translation>
    </message>
    <message>
        <source>Предмет №_%1 &lt;%2&gt;: переданную винтовку игра сравнивает как №_1001 (любая винтовка), поэтому запись не сработает никогда</source>
        <translation>Item №_%1 &lt;%2&gt;: the game matches a rifle handed over as №_1001 (any rifle), so the record never fires</translation>
    </message>
    <message>
        <source>Предмет №_%1 &lt;%2&gt;: переданный предмет игра сравнивает как №_%3 &lt;%4&gt;, поэтому запись не сработает никогда</source>
        <translation>Item №_%1 &lt;%2&gt;: the game matches this item, when handed over, as №_%3 &lt;%4&gt;, so the record never fires</translation>
    </message>
    <message>
        <source>Тригер №_%1 &lt;%2&gt;: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется</source>
        <translation>Trigger №_%1 &lt;%2&gt;: the game drops facts above 368 when it loads the file, so the condition is not tested</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; должен выполняться (получен, не выполнен)</source>
        <translation>Quest №_%1 &lt;%2&gt; must be in progress (started, not done)</translation>
    </message>
    <message>
        <source>№_%1: игра читает здесь квест 100, которого нет (квестов 30): результат проверки не определен</source>
        <translation>№_%1: the game reads quest 100 here, which does not exist (there are 30 quests): the test&apos;s result is undefined</translation>
    </message>
    <message>
        <source>Квест №_%1: игра остановится с ошибкой (номер квеста %2 вне 0-29)</source>
        <translation>Quest №_%1: the game stops with an error (quest index %2 outside 0-29)</translation>
    </message>
    <message>
        <source>Данная запись не проверяет желание НПЦ говорить: игра не проверяет его у записи, получившей управление от другой записи</source>
        <translation>This record does not check the NPC&apos;s desire to talk: the game never checks it on a record reached by a hand-over</translation>
    </message>
    <message>
        <source>Порог %1 не будет достигнут: на этом воздействии игра не вычисляет желание НПЦ говорить, оно остается 0</source>
        <translation>The threshold %1 is never reached: on this approach the game does not work out the NPC&apos;s desire to talk, it stays 0</translation>
    </message>
    <message>
        <source>Порог %1 не будет достигнут: на этом воздействии игра оставляет желание НПЦ говорить равным 0; только у Пабло (#098) она считает его как при угрозе</source>
        <translation>The threshold %1 is never reached: on this approach the game leaves the NPC&apos;s desire to talk at 0; only for Pablo (#098) it works it out as for a threat</translation>
    </message>
    <message>
        <source>НПЦ сам не начнет разговор этой записью: игра выбирает для этого только записи с байтом 13 больше &apos;00&apos;</source>
        <translation>The NPC never starts a talk through this record: for that the game picks only records whose byte 13 is above &apos;00&apos;</translation>
    </message>
    <message>
        <source>НПЦ сам не начнет разговор этой записью: тогда игра считает его желание говорить равным 0, и порог %1 не достигается (проходит только &apos;FF&apos;)</source>
        <translation>The NPC never starts a talk through this record: then the game takes its desire to talk as 0, and the threshold %1 is never reached (only &apos;FF&apos; passes)</translation>
    </message>
    <message>
        <source>Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#%1)</source>
        <translation>A random merc in the sector who sees the NPC says a phrase of his own (byte 19), and the talk panel closes (№_#%1)</translation>
    </message>
    <message>
        <source>Наемник скажет свою фразу №_%1</source>
        <translation>The merc says his own phrase №_%1</translation>
    </message>
    <message>
        <source>Наемник скажет свою фразу №_%1, затем сработает запись 6 Мигеля (#057)</source>
        <translation>The merc says his own phrase №_%1, then Miguel&apos;s (#057) record 6 fires</translation>
    </message>
    <message>
        <source>№_%1 &lt;игра ничего не делает с этим кодом&gt;</source>
        <translation>№_%1 &lt;the game does nothing with this code&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;НПЦ поворачивается к ближайшему наемнику, прежде чем заговорить&gt;</source>
        <translation>№_%1 &lt;The NPC turns to face the nearest merc before speaking&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;НПЦ поворачивается к %2 (№_#%3) после речи и передачи предмета (по прибытии, если НПЦ перемещается)&gt;</source>
        <translation>№_%1 &lt;The NPC turns to face %2 (№_#%3) after the speech and the gift (on arrival when the NPC moves)&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;НПЦ поворачивается к ближайшему наемнику после речи и передачи предмета (по прибытии, если НПЦ перемещается)&gt;</source>
        <translation>№_%1 &lt;The NPC turns to face the nearest merc after the speech and the gift (on arrival when the NPC moves)&gt;</translation>
    </message>
    <message>
        <source>№_%1 &lt;Прежде чем заговорить: %2&gt;</source>
        <translation>№_%1 &lt;Before speaking: %2&gt;</translation>
    </message>
</context>
<context>
    <name>RecordRule</name>
    <message>
        <source>В игре: %1: %2 (%3).</source>
        <translation>In the game: %1: %2 (%3).</translation>
    </message>
    <message>
        <source>с записи снята отметка «сказано»</source>
        <translation>the record&apos;s mark “said” is cleared</translation>
    </message>
    <message>
        <source>НПЦ получает любой предмет</source>
        <translation>the NPC is given any item</translation>
    </message>
    <message>
        <source>у НПЦ есть любой предмет</source>
        <translation>the NPC has any item</translation>
    </message>
    <message>
        <source>НПЦ получает любую винтовку</source>
        <translation>the NPC is given any rifle</translation>
    </message>
    <message>
        <source>у НПЦ есть любая винтовка</source>
        <translation>the NPC has any rifle</translation>
    </message>
    <message>
        <source>НПЦ получает предмет %1</source>
        <translation>the NPC is given item %1</translation>
    </message>
    <message>
        <source>у НПЦ есть предмет %1</source>
        <translation>the NPC has item %1</translation>
    </message>
    <message>
        <source>НПЦ стоит на клетке %1</source>
        <translation>the NPC stands on grid %1</translation>
    </message>
    <message>
        <source>тригер %1 выполнен</source>
        <translation>fact %1 is true</translation>
    </message>
    <message>
        <source>тригер %1 не выполнен</source>
        <translation>fact %1 is false</translation>
    </message>
    <message>
        <source>квест %1 выполнен</source>
        <translation>quest %1 is done</translation>
    </message>
    <message>
        <source>квест %1 не начат</source>
        <translation>quest %1 is not started</translation>
    </message>
    <message>
        <source>квест %1 идёт</source>
        <translation>quest %1 is in progress</translation>
    </message>
    <message>
        <source>с последнего разговора НПЦ настал новый день</source>
        <translation>a new day has begun since the NPC last spoke</translation>
    </message>
    <message>
        <source>идут дни %1–%2</source>
        <translation>it is day %1–%2</translation>
    </message>
    <message>
        <source>идёт день %1 или позже</source>
        <translation>it is day %1 or later</translation>
    </message>
    <message>
        <source>идёт день %1 или раньше</source>
        <translation>it is day %1 or earlier</translation>
    </message>
    <message>
        <source>желание НПЦ говорить не меньше %1</source>
        <translation>the NPC&apos;s desire to talk is at least %1</translation>
    </message>
    <message>
        <source>поворачивается к ближайшему наёмнику</source>
        <translation>turns to face the nearest merc</translation>
    </message>
    <message>
        <source>поворачивается к персонажу %1</source>
        <translation>turns to face character %1</translation>
    </message>
    <message>
        <source>говорит фразу %1</source>
        <translation>says phrase %1</translation>
    </message>
    <message>
        <source>говорит фразы %1–%2</source>
        <translation>says phrases %1–%2</translation>
    </message>
    <message>
        <source>помечается «сказано» и больше не срабатывает</source>
        <translation>is marked “said” and never fires again</translation>
    </message>
    <message>
        <source>помечается «сказано» до конца разговора</source>
        <translation>is marked “said” until the conversation ends</translation>
    </message>
    <message>
        <source>оставляет предмет себе</source>
        <translation>keeps the item</translation>
    </message>
    <message>
        <source>переводит тригер %1 в True</source>
        <translation>sets fact %1 true</translation>
    </message>
    <message>
        <source>завершает квест %1</source>
        <translation>ends quest %1</translation>
    </message>
    <message>
        <source>начинает квест %1</source>
        <translation>starts quest %1</translation>
    </message>
    <message>
        <source>выключает интерфейс</source>
        <translation>turns the interface off</translation>
    </message>
    <message>
        <source>включает интерфейс</source>
        <translation>turns the interface on</translation>
    </message>
    <message>
        <source>выключает особый интерфейс</source>
        <translation>turns the special interface off</translation>
    </message>
    <message>
        <source>включает особый интерфейс</source>
        <translation>turns the special interface on</translation>
    </message>
    <message>
        <source>даёт предмет %1</source>
        <translation>gives item %1</translation>
    </message>
    <message>
        <source>перед уходом выполняет действие %1</source>
        <translation>before moving carries out action %1</translation>
    </message>
    <message>
        <source>выполняет действие %1</source>
        <translation>carries out action %1</translation>
    </message>
    <message>
        <source>идёт на клетку %1 и там выполняет действие %2</source>
        <translation>walks to grid %1 and there carries out action %2</translation>
    </message>
    <message>
        <source>идёт на клетку %1</source>
        <translation>walks to grid %1</translation>
    </message>
    <message>
        <source>затем управление переходит к самому НПЦ</source>
        <translation>then control passes to the NPC itself</translation>
    </message>
    <message>
        <source>затем управление переходит к персонажу %1</source>
        <translation>then control passes to character %1</translation>
    </message>
    <message>
        <source>затем срабатывает его же Record #%1</source>
        <translation>then its own Record #%1 fires</translation>
    </message>
    <message>
        <source>затем срабатывает Record #%1 персонажа %2</source>
        <translation>then Record #%1 of character %2 fires</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>При воздействии %1</source>
        <translation>On approach %1</translation>
    </message>
    <message>
        <source>ничего не делает</source>
        <translation>does nothing</translation>
    </message>
    <message>
        <source>При воздействии %1, если </source>
        <translation>On approach %1, if </translation>
    </message>
    <message>
        <source>При дружеском или прямом воздействии или при передаче управления</source>
        <translation>On a friendly or direct approach or a hand-over</translation>
    </message>
    <message>
        <source>При дружеском или прямом воздействии или при передаче управления, если </source>
        <translation>On a friendly or direct approach or a hand-over, if </translation>
    </message>
    <message>
        <source>начался новый разговор (он снимает отметку «сказано»)</source>
        <translation>a new conversation has begun (it clears the mark “said”)</translation>
    </message>
    <message>
        <source>желание НПЦ говорить не меньше %1 (при передаче управления не проверяется)</source>
        <translation>the NPC&apos;s desire to talk is at least %1 (not asked on a hand-over)</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: отметку «сказано» записи без флага 0x0004 игра не снимает</source>
        <translation>The record never fires: the game never clears the mark “said” of a record without flag 0x0004</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: любой предмет (1000) и любую винтовку (1001) игра сравнивает только с переданным предметом (воздействие 6)</source>
        <translation>The record never fires: the game matches any item (1000) and any rifle (1001) only with an item handed over (approach 6)</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: при воздействии 6 игра пропускает запись, в байтах 03-04 которой нет предмета</source>
        <translation>The record never fires: on approach 6 the game passes over a record that names no item in bytes 03-04</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: переданный предмет %1 игра сравнивает как предмет %2</source>
        <translation>The record never fires: the game matches item %1 handed over as item %2</translation>
    </message>
    <message>
        <source>Байт 09 = %1: игра читает квест 100, которого у неё нет, и что она там прочтёт, не определено</source>
        <translation>Byte 09 is %1: the game reads quest 100, which it does not have, and what it reads there is undefined</translation>
    </message>
    <message>
        <source>Байт 09 = %1: проверяя эту запись, игра останавливается с ошибкой</source>
        <translation>Byte 09 is %1: the game stops with an error when it considers this record</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: при этом воздействии игра оставляет желание НПЦ говорить равным 0</source>
        <translation>The record never fires: on this approach the game leaves the NPC&apos;s desire to talk at 0</translation>
    </message>
    <message>
        <source>Запись не выбирается никогда: НПЦ начинает разговор только по записи, у которой байт 13 больше 0</source>
        <translation>The record is never chosen: the NPC starts a talk only for a record whose byte 13 is above 0</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: последний день раньше первого</source>
        <translation>The record never fires: its last day comes before its first</translation>
    </message>
    <message>
        <source>Тригер %1 игра отбрасывает при загрузке файла (тригеры выше 368): это условие не проверяется</source>
        <translation>The game drops fact %1 when it loads the file (facts above 368): that condition is not tested</translation>
    </message>
    <message>
        <source>прежде чем заговорить, выполняет действие %1</source>
        <translation>before speaking carries out action %1</translation>
    </message>
    <message>
        <source>код %1 в байтах 23-24 в игре ничего не делает</source>
        <translation>code %1 in bytes 23-24 does nothing in the game</translation>
    </message>
    <message>
        <source>идёт на клетку %1 и там поворачивается к персонажу %2</source>
        <translation>walks to grid %1 and there turns to face character %2</translation>
    </message>
    <message>
        <source>идёт на клетку %1 и там поворачивается к ближайшему наёмнику</source>
        <translation>walks to grid %1 and there turns to face the nearest merc</translation>
    </message>
    <message>
        <source>, которое в игре только закрывает окно разговора</source>
        <translation>, which in the game only closes the talk panel</translation>
    </message>
    <message>
        <source>затем управление переходит к случайному наёмнику в секторе, который видит НПЦ</source>
        <translation>then control passes to a merc in the sector who sees the NPC, chosen at random</translation>
    </message>
    <message>
        <source>затем случайный наёмник в секторе, который видит НПЦ, говорит свою фразу %1, и окно разговора закрывается</source>
        <translation>then a merc in the sector who sees the NPC, chosen at random, says its own phrase %1 and the talk panel closes</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: когда наёмник оказывает НПЦ первую помощь, игра проверяет записи воздействия 11 как передачу управления, и воздействие не совпадает</source>
        <translation>The record never fires: when a merc gives the NPC first aid, the game considers the records of approach 11 as a hand-over, which their approach never matches</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: на воздействие %1 игра отвечает сама, не глядя в записи</source>
        <translation>The record never fires: the game answers approach %1 itself, without looking at the records</translation>
    </message>
    <message>
        <source>Запись не срабатывает никогда: воздействия %1 в игре не бывает</source>
        <translation>The record never fires: the game never takes approach %1</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>Запись как одно правило: когда она срабатывает и что тогда делает игра, по порядку</source>
        <translation>The record as one rule: when it fires and what the game then does, in order</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Первая фраза записи (байт 14) из файла фраз рядом с файлом НПЦ; все её фразы (байты 14 и 15) - в подсказке ячейки</source>
        <translation>The record's first phrase (byte 14) from the phrase file beside the NPC file; all its phrases (bytes 14 and 15) in the cell's tooltip</translation>
    </message>
    <message>
        <source>(нет фразы %1 в файле)</source>
        <translation>(no phrase %1 in the file)</translation>
    </message>
    <message>
        <source>Фраза</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>(байт 15 = 00: фразу %1 игра не говорит)</source>
        <translation>(byte 15 = 00: the game does not say phrase %1)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Показать байты</source>
        <translation>Show bytes</translation>
    </message>
    <message>
        <source>Записи</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Записи - %1</source>
        <translation>Records - %1</translation>
    </message>
    <message>
        <source>CORVANE - ЭКСПОРТ CSV</source>
        <translation>CORVANE - EXPORT CSV</translation>
    </message>
    <message>
        <source>Скрыть пустые записи</source>
        <translation>Hide empty records</translation>
    </message>
    <message>
        <source>Экспорт CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>%1 вне диапазона: поле принимает числа от 0 до %2</source>
        <translation>%1 is out of range: this field holds 0 to %2</translation>
    </message>
    <message>
        <source>«%1» - не число (только цифры, без нуля в начале)</source>
        <translation>&quot;%1&quot; is not a number (digits only, no leading zero)</translation>
    </message>
    <message>
        <source>Нет такого поля</source>
        <translation>No such field</translation>
    </message>
    <message>
        <source>Нет значения: введите его или нажмите Esc</source>
        <translation>No value: type one or press Esc</translation>
    </message>
    <message>
        <source>«%1» - не шестнадцатеричное число: допустимы только цифры 0-9 и A-F</source>
        <translation>&quot;%1&quot; is not hexadecimal: the digits 0-9 and A-F only</translation>
    </message>
    <message numerus="yes">
        <source>Нужна %n шестнадцатеричная цифра, по две на байт|Нужны %n шестнадцатеричные цифры, по две на байт|Нужно %n шестнадцатеричных цифр, по две на байт</source>
        <translation>
            <numerusform>%n hex digits wanted, two for each byte</numerusform>
            <numerusform>%n hex digits wanted, two for each byte</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом поле нет кода с именем «%1»</source>
        <translation>No code of this field is named &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>Имени «%1» отвечает %n код: выберите один из списка|Имени «%1» отвечают %n кода: выберите один из списка|Имени «%1» отвечают %n кодов: выберите один из списка</source>
        <translation>
            <numerusform>&quot;%1&quot; names %n codes: pick one from the list</numerusform>
            <numerusform>&quot;%1&quot; names %n codes: pick one from the list</numerusform>
        </translation>
    </message>
    <message>
        <source>Документ не открыт</source>
        <translation>No document is open</translation>
    </message>
    <message>
        <source>Нет такой записи</source>
        <translation>No such record</translation>
    </message>
    <message>
        <source>Короткая последняя запись файла Buka не редактируется</source>
        <translation>The short last record of a Buka file is not edited</translation>
    </message>
    <message>
        <source>Редактор сейчас занят другим окном</source>
        <translation>Another window has the editor now</translation>
    </message>
    <message numerus="yes">
        <source>%n передача управления (байты 18-19) в этом файле указывает на запись, которая теперь стоит на другом месте.
Направить её на новое место записи?|%n передачи управления (байты 18-19) в этом файле указывают на записи, которые теперь стоят на других местах.
Направить их на новые места записей?|%n передач управления (байты 18-19) в этом файле указывают на записи, которые теперь стоят на других местах.
Направить их на новые места записей?</source>
        <translation>
            <numerusform>%n hand-overs (bytes 18-19) in this file point at records that now stand elsewhere.
Point them at the records&apos; new places?</numerusform>
            <numerusform>%n hand-overs (bytes 18-19) in this file point at records that now stand elsewhere.
Point them at the records&apos; new places?</numerusform>
        </translation>
    </message>
    <message>
        <source>В буфере обмена нет записей: %1</source>
        <translation>The clipboard holds no records: %1</translation>
    </message>
    <message>
        <source>В буфере обмена нет записей (строк выгрузки CSV)</source>
        <translation>The clipboard holds no records (rows of the CSV dump)</translation>
    </message>
    <message numerus="yes">
        <source>%n запись, начиная с записи %2, выходит за запись 50|%n записи, начиная с записи %2, выходят за запись 50|%n записей, начиная с записи %2, выходят за запись 50</source>
        <translation>
            <numerusform>%n records from record %2 on go past record 50</numerusform>
            <numerusform>%n records from record %2 on go past record 50</numerusform>
        </translation>
    </message>
    <message>
        <source>Не вставлено: %1</source>
        <translation>Not pasted: %1</translation>
    </message>
    <message>
        <source>После записи %1 нет пустой записи</source>
        <translation>No empty record after record %1</translation>
    </message>
    <message>
        <source>Нет записи для обмена местами</source>
        <translation>No record to swap with</translation>
    </message>
    <message>
        <source>У короткой последней записи файла Buka нет байтов 29-32</source>
        <translation>The short last record of a Buka file has no bytes 29-32</translation>
    </message>
</context>
<context>
    <name>ScriptText</name>
    <message>
        <source>«%1» - не шестнадцатеричные байты</source>
        <translation>bytes &quot;%1&quot; are not hexadecimal</translation>
    </message>
    <message numerus="yes">
        <source>«%1» - %n байт, а в поле их %2|«%1» - %n байта, а в поле их %2|«%1» - %n байтов, а в поле их %2</source>
        <translation>
            <numerusform>bytes &quot;%1&quot; are %n byte, the field has %2</numerusform>
            <numerusform>bytes &quot;%1&quot; are %n bytes, the field has %2</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1» - не целое число</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>«%1» - вне диапазона от 0 до %2</source>
        <translation>&quot;%1&quot; is outside 0..%2</translation>
    </message>
    <message>
        <source>файл Ja2Ub не может начинаться с 39 00 35 00, заголовка файла Buka: он читался бы как файл Buka</source>
        <translation>a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka file: it would be read as one</translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>испорченный CSV: %1</source>
        <translation>broken CSV: %1</translation>
    </message>
    <message>
        <source>«%1» - не 8 шестнадцатеричных цифр</source>
        <translation>&quot;%1&quot; is not 8 hexadecimal digits</translation>
    </message>
    <message>
        <source>текст не в UTF-8</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>строка %1 - не строка заголовка %2</source>
        <translation>line %1 is not the header line %2</translation>
    </message>
    <message>
        <source>отсутствует</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>отсутствует: в строке %1 запись «%2»</source>
        <translation>missing: line %1 is record &quot;%2&quot;</translation>
    </message>
    <message>
        <source>в строке %1 столбцов %2, а в заголовке %3</source>
        <translation>line %1 has %2 columns, the header %3</translation>
    </message>
    <message>
        <source>задано, но запись 50 файла Buka короткая: в ней 28 байтов, байтов 29-32 нет</source>
        <translation>given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32</translation>
    </message>
    <message>
        <source>нет значения (короткая запись файла Buka? она подходит только файлу Buka)</source>
        <translation>missing (a Buka file&apos;s short record? then build with --kind buka)</translation>
    </message>
    <message>
        <source>задана в строке %1, но в файле всего 50 записей</source>
        <translation>given on line %1, but a file has only 50 records</translation>
    </message>
</context>
<context>
    <name>ShortValues</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>никогда</source>
        <translation>never</translation>
    </message>
    <message>
        <source>любой</source>
        <translation>any</translation>
    </message>
    <message>
        <source>%1 (Record #%2)</source>
        <translation>%1 (Record #%2)</translation>
    </message>
    <message>
        <source>клетка %1</source>
        <translation>grid %1</translation>
    </message>
    <message>
        <source>любой предмет</source>
        <translation>any item</translation>
    </message>
    <message>
        <source>любая винтовка</source>
        <translation>any rifle</translation>
    </message>
    <message>
        <source>не начат: %1</source>
        <translation>not started: %1</translation>
    </message>
    <message>
        <source>выполнен: %1</source>
        <translation>done: %1</translation>
    </message>
    <message>
        <source>поворот к %1</source>
        <translation>faces %1</translation>
    </message>
    <message>
        <source>перед перемещением: %1</source>
        <translation>before moving: %1</translation>
    </message>
    <message>
        <source>новый день</source>
        <translation>new day</translation>
    </message>
    <message>
        <source>ближайший наемник</source>
        <translation>closest merc</translation>
    </message>
    <message>
        <source>сам НПЦ</source>
        <translation>the NPC itself</translation>
    </message>
    <message>
        <source>до речи: %1</source>
        <translation>before speaking: %1</translation>
    </message>
    <message>
        <source>случайный наемник</source>
        <translation>random merc</translation>
    </message>
    <message>
        <source>фраза наемника %1</source>
        <translation>merc&apos;s phrase %1</translation>
    </message>
</context>
<context>
    <name>ToolErrors</name>
    <message numerus="yes">
        <source>(%n байт, а у файла NPC их %1)|(%n байта, а у файла NPC их %1)|(%n байт, а у файла NPC их %1)</source>
        <translation>
            <numerusform>(%n byte, an NPC file has %1)</numerusform>
            <numerusform>(%n bytes, an NPC file has %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: не удалось прочитать папку</source>
        <translation>%1: cannot read the folder</translation>
    </message>
    <message>
        <source>%1: не удалось прочитать файл: %2</source>
        <translation>%1: cannot read the file: %2</translation>
    </message>
</context>
<context>
    <name>ViewLists</name>
    <message>
        <source>(00) Любое стандартное воздействие</source>
        <translation>(00) Any standard approach</translation>
    </message>
    <message>
        <source>(01) Игрок говорит дружески</source>
        <translation>(01) Player talks friendly</translation>
    </message>
    <message>
        <source>(02) Игрок говорит прямо</source>
        <translation>(02) Player talks direct</translation>
    </message>
    <message>
        <source>(03) Игрок угрожает НПЦ</source>
        <translation>(03) Player threatens the NPC</translation>
    </message>
    <message>
        <source>(04) Игрок хочет нанять НПЦ</source>
        <translation>(04) Player wants to recruit the NPC</translation>
    </message>
    <message>
        <source>(06) НПЦ получает\имеет предмет от наемника\НПЦ</source>
        <translation>(06) NPC receives\has an item from a merc\NPC</translation>
    </message>
    <message>
        <source>(0A) Запись получила управление от другой записи\НПЦ</source>
        <translation>(0A) Record got control from another record\NPC</translation>
    </message>
    <message>
        <source>(0D) Игрок пытается говорить с НПЦ (враждебным)</source>
        <translation>(0D) Player tries to talk to the NPC (hostile)</translation>
    </message>
    <message>
        <source>(0Е) Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)</source>
        <extracomment>Approach code 14, bytes 0E (the source has a Cyrillic Е in it)</extracomment>
        <translation>(0E) Player is seen and the NPC is hostile (the NPC starts the talk)</translation>
    </message>
    <message>
        <source>(19) Игрок пытается говорить с НПЦ (дружеским) во время боя</source>
        <extracomment>Approach code 19, byte 13 (the source shows the code in decimal)</extracomment>
        <translation>(13) Player tries to talk to the NPC (friendly) during combat</translation>
    </message>
    <message>
        <source>(00 00) Стандартная реакция на данное воздействие</source>
        <translation>(00 00) Standard reaction to this approach</translation>
    </message>
    <message>
        <source>(01 00) НПЦ возвращает предмет переданный наемником</source>
        <translation>(01 00) NPC gives back the item the merc handed over</translation>
    </message>
    <message>
        <source>(04 00) НПЦ вступает в отряд (бесплатно)</source>
        <translation>(04 00) NPC joins the squad (for free)</translation>
    </message>
    <message>
        <source>(15 00) НПЦ вступает в бой (и уже до этого был враждебен)</source>
        <translation>(15 00) NPC starts a fight (and was hostile already)</translation>
    </message>
    <message>
        <source>(16 00) НПЦ вступает в бой (и становиться враждебен)</source>
        <translation>(16 00) NPC starts a fight (and turns hostile)</translation>
    </message>
    <message>
        <source>(17 00) НПЦ вступает в отряд (за деньги)</source>
        <translation>(17 00) NPC joins the squad (for money)</translation>
    </message>
    <message>
        <source>(18 00) НПЦ прекращает разговор и диалоговое окно закрывается</source>
        <translation>(18 00) NPC ends the talk and the dialogue box closes</translation>
    </message>
    <message>
        <source>(00 00) НПЦ перемещается</source>
        <extracomment>Action code 65528, bytes F8 FF (the source shows 00 00)</extracomment>
        <translation>(F8 FF) NPC moves</translation>
    </message>
    <message>
        <source>(00) Игрок говорит дружески или прямо, или запись получила управление от другой записи</source>
        <translation>(00) The player talks friendly or direct, or the record gets control from another record</translation>
    </message>
    <message>
        <source>(15 00) НПЦ закрывает окно разговора (враждебная фраза друга в игре отключена)</source>
        <translation>(15 00) NPC closes the talk panel (the friend&apos;s hostile quote is switched off in the game)</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>НПЦ поворачивается к ближайшему наемнику</source>
        <translation>NPC turns to the nearest merc</translation>
    </message>
    <message>
        <source>НПЦ открывает ближайшую дверь</source>
        <translation>NPC opens the nearest door</translation>
    </message>
    <message>
        <source>НПЦ угрожающе поднимает оружие</source>
        <translation>NPC raises his gun threateningly</translation>
    </message>
    <message>
        <source>НПЦ опускает оружие</source>
        <translation>NPC lowers his gun</translation>
    </message>
    <message>
        <source>НПЦ берет оружие наизготовку</source>
        <translation>NPC readies his gun</translation>
    </message>
    <message>
        <source>НПЦ переходит на бег</source>
        <translation>NPC starts running</translation>
    </message>
    <message>
        <source>НПЦ перестает бежать</source>
        <translation>NPC stops running</translation>
    </message>
    <message>
        <source>Лояльность города растет</source>
        <translation>The town&apos;s loyalty rises</translation>
    </message>
    <message>
        <source>Лояльность города падает</source>
        <translation>The town&apos;s loyalty falls</translation>
    </message>
    <message>
        <source>НПЦ не дает игроку оказывать ему первую помощь</source>
        <translation>NPC stops the player giving him first aid</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на север</source>
        <translation>NPC turns to face north</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на северо-восток</source>
        <translation>NPC turns to face north-east</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на восток</source>
        <translation>NPC turns to face east</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на юго-восток</source>
        <translation>NPC turns to face south-east</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на юг</source>
        <translation>NPC turns to face south</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на юго-запад</source>
        <translation>NPC turns to face south-west</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на запад</source>
        <translation>NPC turns to face west</translation>
    </message>
    <message>
        <source>НПЦ поворачивается на северо-запад</source>
        <translation>NPC turns to face north-west</translation>
    </message>
    <message>
        <source>НПЦ вступает в бой</source>
        <translation>NPC enters combat</translation>
    </message>
    <message>
        <source>Террорист раскрывает себя</source>
        <translation>The terrorist reveals himself</translation>
    </message>
    <message>
        <source>НПЦ открывает ближайший шкаф</source>
        <translation>NPC opens the nearest cabinet</translation>
    </message>
    <message>
        <source>НПЦ дает пощечину</source>
        <translation>NPC slaps the merc</translation>
    </message>
    <message>
        <source>Королева реагирует на число городов под контролем игрока</source>
        <translation>The queen reacts to the number of towns the player holds</translation>
    </message>
    <message>
        <source>Армия посылает солдат в Драссен</source>
        <translation>The army sends soldiers to Drassen</translation>
    </message>
    <message>
        <source>Армия посылает солдат к месту боя</source>
        <translation>The army sends soldiers to the battle&apos;s sector</translation>
    </message>
    <message>
        <source>Королева реагирует на число ЗРК под контролем игрока</source>
        <translation>The queen reacts to the number of SAM sites the player holds</translation>
    </message>
    <message>
        <source>НПЦ бьет наемника в первой ячейке отряда</source>
        <translation>NPC punches the merc in the squad&apos;s first slot</translation>
    </message>
    <message>
        <source>НПЦ бьет наемника во второй ячейке отряда</source>
        <translation>NPC punches the merc in the squad&apos;s second slot</translation>
    </message>
    <message>
        <source>НПЦ бьет наемника в третьей ячейке отряда</source>
        <translation>NPC punches the merc in the squad&apos;s third slot</translation>
    </message>
    <message>
        <source>НПЦ в раздражении дает пощечину</source>
        <translation>NPC slaps the merc in frustration</translation>
    </message>
    <message>
        <source>НПЦ бьет первого живого наемника</source>
        <translation>NPC punches the first living merc</translation>
    </message>
    <message>
        <source>НПЦ стреляет в Эллиота</source>
        <translation>NPC shoots Elliot</translation>
    </message>
    <message>
        <source>Игрок скажет что-то приятное позже</source>
        <translation>The player will say something nice later</translation>
    </message>
    <message>
        <source>НПЦ берет предметы из ближайшего шкафа</source>
        <translation>NPC takes the items from the nearest cabinet</translation>
    </message>
    <message>
        <source>Открывается окно торговли</source>
        <translation>The shopkeeper&apos;s trade screen opens</translation>
    </message>
    <message>
        <source>НПЦ встает с инвалидного кресла</source>
        <translation>NPC gets out of the wheelchair</translation>
    </message>
    <message>
        <source>НПЦ встает с инвалидного кресла и становится враждебен</source>
        <translation>NPC gets out of the wheelchair and turns hostile</translation>
    </message>
    <message>
        <source>Игрок скажет что-то грубое позже</source>
        <translation>The player will say something nasty later</translation>
    </message>
    <message>
        <source>Наемник получает опыт (уровень 1)</source>
        <translation>The merc gains experience (level 1)</translation>
    </message>
    <message>
        <source>Наемник получает опыт (уровень 2)</source>
        <translation>The merc gains experience (level 2)</translation>
    </message>
    <message>
        <source>Наемник получает опыт (уровень 3)</source>
        <translation>The merc gains experience (level 3)</translation>
    </message>
    <message>
        <source>Наемник получает опыт (уровень 4)</source>
        <translation>The merc gains experience (level 4)</translation>
    </message>
    <message>
        <source>Наемник получает опыт (уровень 5)</source>
        <translation>The merc gains experience (level 5)</translation>
    </message>
    <message>
        <source>НПЦ уходит в убежище</source>
        <translation>NPC goes to the hideout</translation>
    </message>
    <message>
        <source>Фатима отдает письмо</source>
        <translation>Fatima hands over the letter</translation>
    </message>
    <message>
        <source>НПЦ покидает убежище</source>
        <translation>NPC leaves the hideout</translation>
    </message>
    <message>
        <source>НПЦ уходит с карты на восток</source>
        <translation>NPC leaves the map to the east</translation>
    </message>
    <message>
        <source>НПЦ уходит с карты на юг</source>
        <translation>NPC leaves the map to the south</translation>
    </message>
    <message>
        <source>НПЦ уходит с карты на запад</source>
        <translation>NPC leaves the map to the west</translation>
    </message>
    <message>
        <source>НПЦ уходит с карты на север</source>
        <translation>NPC leaves the map to the north</translation>
    </message>
    <message>
        <source>НПЦ сообщает размер поставки</source>
        <translation>NPC reports the shipment&apos;s size</translation>
    </message>
    <message>
        <source>НПЦ возвращает украденные предметы поставки</source>
        <translation>NPC returns the stolen shipment items</translation>
    </message>
    <message>
        <source>Задержка после взятки Пабло</source>
        <translation>Pablo&apos;s bribe delay is set</translation>
    </message>
    <message>
        <source>НПЦ спрашивает о сопровождении</source>
        <translation>NPC asks about being escorted</translation>
    </message>
    <message>
        <source>НПЦ пьет</source>
        <translation>NPC drinks</translation>
    </message>
    <message>
        <source>Задание с провизией завершается</source>
        <translation>The food quest ends</translation>
    </message>
    <message>
        <source>Пакос прячется</source>
        <translation>The Pacos go into hiding</translation>
    </message>
    <message>
        <source>Пакос следуют за игроком</source>
        <translation>The Pacos follow the player</translation>
    </message>
    <message>
        <source>Запускается таймер задержки посылки</source>
        <translation>The delayed-package timer starts</translation>
    </message>
    <message>
        <source>Запускается таймер случайной порчи посылки</source>
        <translation>The random package-damage timer starts</translation>
    </message>
    <message>
        <source>Дети освобождены</source>
        <translation>The kids are freed</translation>
    </message>
    <message>
        <source>Игрок выбирает врача</source>
        <translation>The player chooses a doctor</translation>
    </message>
    <message>
        <source>НПЦ сообщает остаток на счету</source>
        <translation>NPC reports the balance</translation>
    </message>
    <message>
        <source>НПЦ спрашивает об оплате</source>
        <translation>NPC asks about being paid</translation>
    </message>
    <message>
        <source>Бренда уходит (с задержкой)</source>
        <translation>Brenda leaves (after a delay)</translation>
    </message>
    <message>
        <source>Секс</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Кайл получает деньги</source>
        <translation>Kyle gets the money</translation>
    </message>
    <message>
        <source>Лейле дали не ту сумму</source>
        <translation>Layla was given the wrong amount of cash</translation>
    </message>
    <message>
        <source>Девушки свободны</source>
        <translation>The girls are available</translation>
    </message>
    <message>
        <source>Задержка, пока девушки освободятся</source>
        <translation>A delay until the girls are available</translation>
    </message>
    <message>
        <source>Ожидание девушки сбрасывается</source>
        <translation>Waiting for a girl is reset</translation>
    </message>
    <message>
        <source>Лейла переходит к записи 13, 14 или 15</source>
        <translation>Layla&apos;s record 13, 14 or 15 fires</translation>
    </message>
    <message>
        <source>Открывается дверь Карлы</source>
        <translation>Carla&apos;s door opens</translation>
    </message>
    <message>
        <source>Открывается дверь Синди</source>
        <translation>Cindy&apos;s door opens</translation>
    </message>
    <message>
        <source>Открывается дверь Бэмби</source>
        <translation>Bambi&apos;s door opens</translation>
    </message>
    <message>
        <source>Открывается дверь Марии</source>
        <translation>Maria&apos;s door opens</translation>
    </message>
    <message>
        <source>Возможно, предлагается Синди</source>
        <translation>Cindy may be offered</translation>
    </message>
    <message>
        <source>Возможно, предлагается Бэмби</source>
        <translation>Bambi may be offered</translation>
    </message>
    <message>
        <source>Даррен спрашивает игрока (запрос)</source>
        <translation>Darren asks the player (a question box)</translation>
    </message>
    <message>
        <source>Джои появляется в мире</source>
        <translation>Joey is added to the world</translation>
    </message>
    <message>
        <source>Фраза 0 Босса отмечена как сказанная</source>
        <translation>Kingpin&apos;s quote 0 is marked as used</translation>
    </message>
    <message>
        <source>Начинается боксерский поединок</source>
        <translation>The boxing match starts</translation>
    </message>
    <message>
        <source>Включается скидка врача в Камбрии</source>
        <translation>The Cambria doctor&apos;s bonus is enabled</translation>
    </message>
    <message>
        <source>Марта умирает</source>
        <translation>Martha dies</translation>
    </message>
    <message>
        <source>Даррен получает деньги</source>
        <translation>Darren is given cash</translation>
    </message>
    <message>
        <source>Энжел получает деньги</source>
        <translation>Angel is given cash</translation>
    </message>
    <message>
        <source>Энжел переходит к записи 17 или 18</source>
        <translation>Angel&apos;s record 17 or 18 fires</translation>
    </message>
    <message>
        <source>Покупка кожаного кевларового жилета</source>
        <translation>The leather Kevlar vest is bought</translation>
    </message>
    <message>
        <source>Срабатывает запись Марии</source>
        <translation>Maria&apos;s record fires</translation>
    </message>
    <message>
        <source>Энжел переходит к записи 16 или 19</source>
        <translation>Angel&apos;s record 16 or 19 fires</translation>
    </message>
    <message>
        <source>Энжел оставляет купчую</source>
        <translation>Angel leaves the deed</translation>
    </message>
    <message>
        <source>Энжел переходит к записи 21 или 22</source>
        <translation>Angel&apos;s record 21 or 22 fires</translation>
    </message>
    <message>
        <source>Сопровождаемый покидает отряд</source>
        <translation>The escorted character leaves the squad</translation>
    </message>
    <message>
        <source>НПЦ перемещается в другое место</source>
        <translation>NPC is teleported elsewhere</translation>
    </message>
    <message>
        <source>Дорин убирается из игры</source>
        <translation>Doreen is removed</translation>
    </message>
    <message>
        <source>Сведения о прибытии поставки сбрасываются</source>
        <translation>The shipment&apos;s arrival details are reset</translation>
    </message>
    <message>
        <source>Выбираются действующие террористы</source>
        <translation>The active terrorists are chosen</translation>
    </message>
    <message>
        <source>Отец Уокер переходит к записи 18, 20 или 15</source>
        <translation>Father Walker&apos;s record 18, 20 or 15 fires</translation>
    </message>
    <message>
        <source>Проверка головы последнего террориста</source>
        <translation>The last terrorist&apos;s head is checked</translation>
    </message>
    <message>
        <source>Кармен уходит в C13</source>
        <translation>Carmen leaves for C13</translation>
    </message>
    <message>
        <source>Кармен уходит навсегда</source>
        <translation>Carmen leaves for good</translation>
    </message>
    <message>
        <source>Кармен уйдет при следующей загрузке сектора</source>
        <translation>Carmen leaves when the next sector loads</translation>
    </message>
    <message>
        <source>Винс реагирует на лояльность</source>
        <translation>Vince reacts to the loyalty</translation>
    </message>
    <message>
        <source>Врач спрашивает игрока (запрос)</source>
        <translation>The doctor asks the player (a question box)</translation>
    </message>
    <message>
        <source>Врач спрашивает игрока (второй запрос)</source>
        <translation>The doctor asks the player (a second question box)</translation>
    </message>
    <message>
        <source>Проверка денег, данных за лечение</source>
        <translation>The money given for the treatment is checked</translation>
    </message>
    <message>
        <source>Начинается лечение</source>
        <translation>The treatment starts</translation>
    </message>
    <message>
        <source>Винса больше нельзя нанять</source>
        <translation>Vince can no longer be recruited</translation>
    </message>
    <message>
        <source>Бой заканчивается</source>
        <translation>Combat ends</translation>
    </message>
    <message>
        <source>НПЦ становится дружелюбным и бой заканчивается</source>
        <translation>NPC becomes friendly and combat ends</translation>
    </message>
    <message>
        <source>Сопровождаемый становится обычным НПЦ</source>
        <translation>The escorted character becomes an ordinary NPC</translation>
    </message>
    <message>
        <source>Запрос о покупке машины</source>
        <translation>The question box about buying the vehicle</translation>
    </message>
    <message>
        <source>Заканчивается сцена «тем временем»</source>
        <translation>The meanwhile scene ends</translation>
    </message>
    <message>
        <source>Начинается задание с кошками-убийцами</source>
        <translation>The bloodcat quest starts</translation>
    </message>
    <message>
        <source>Шахта начинает работу</source>
        <translation>The mine starts working</translation>
    </message>
    <message>
        <source>Шахта прекращает работу</source>
        <translation>The mine stops working</translation>
    </message>
    <message>
        <source>Захват шахты сбрасывается</source>
        <translation>The mine&apos;s capture is reset</translation>
    </message>
    <message>
        <source>Запись 13 Освальда отмечена как использованная</source>
        <translation>Oswald&apos;s record 13 is marked as used</translation>
    </message>
    <message>
        <source>Запись 13 Калвина отмечена как использованная</source>
        <translation>Calvin&apos;s record 13 is marked as used</translation>
    </message>
    <message>
        <source>Запись 13 Карла отмечена как использованная</source>
        <translation>Carl&apos;s record 13 is marked as used</translation>
    </message>
    <message>
        <source>Запись 13 Фреда отмечена как использованная</source>
        <translation>Fred&apos;s record 13 is marked as used</translation>
    </message>
    <message>
        <source>Запись 13 Мэтта отмечена как использованная</source>
        <translation>Matt&apos;s record 13 is marked as used</translation>
    </message>
    <message>
        <source>Срабатывает запись Мэтта</source>
        <translation>Matt&apos;s record fires</translation>
    </message>
    <message>
        <source>Условия жалованья Конрада снижаются</source>
        <translation>Conrad&apos;s salary conditions are reduced</translation>
    </message>
    <message>
        <source>Конрад убирается из игры</source>
        <translation>Conrad is removed</translation>
    </message>
    <message>
        <source>Кротт спрашивает игрока (запрос)</source>
        <translation>Krott asks the player (a question box)</translation>
    </message>
    <message>
        <source>Лояльность растет, пока Кротт жив</source>
        <translation>The loyalty rises while Krott is alive</translation>
    </message>
    <message>
        <source>Срабатывает запись Янни</source>
        <translation>Yanni&apos;s record fires</translation>
    </message>
    <message>
        <source>Мэри или Джон переходят к записи 9</source>
        <translation>Mary&apos;s or John&apos;s record 9 fires</translation>
    </message>
    <message>
        <source>Мэри или Джон переходят к записи 10</source>
        <translation>Mary&apos;s or John&apos;s record 10 fires</translation>
    </message>
    <message>
        <source>Добавляется поставка оружия Джона</source>
        <translation>John&apos;s gun shipment is added</translation>
    </message>
    <message>
        <source>Кротт переходит к записи 11 или 12</source>
        <translation>Krott&apos;s record 11 or 12 fires</translation>
    </message>
    <message>
        <source>Мэдлаб получает оружие</source>
        <translation>Madlab is given the gun</translation>
    </message>
    <message>
        <source>Мэдлаб получает камеру</source>
        <translation>Madlab is given the camera</translation>
    </message>
    <message>
        <source>Мэдлаб ставит исправную камеру</source>
        <translation>Madlab attaches the good camera</translation>
    </message>
    <message>
        <source>Робот готов</source>
        <translation>The robot is made ready</translation>
    </message>
    <message>
        <source>Уолтер получает первые деньги</source>
        <translation>Walter is given money for the first time</translation>
    </message>
    <message>
        <source>Уолтер получает деньги</source>
        <translation>Walter is given money</translation>
    </message>
    <message>
        <source>НПЦ становится первым барменом</source>
        <translation>NPC becomes the first bartender</translation>
    </message>
    <message>
        <source>НПЦ становится вторым барменом</source>
        <translation>NPC becomes the second bartender</translation>
    </message>
    <message>
        <source>НПЦ становится третьим барменом</source>
        <translation>NPC becomes the third bartender</translation>
    </message>
    <message>
        <source>НПЦ становится четвертым барменом</source>
        <translation>NPC becomes the fourth bartender</translation>
    </message>
    <message>
        <source>Джерард получает деньги</source>
        <translation>Gerard is given cash</translation>
    </message>
    <message>
        <source>Машина заправляется</source>
        <translation>The vehicle is filled up</translation>
    </message>
    <message>
        <source>Джо получает деньги</source>
        <translation>Joe is given cash</translation>
    </message>
    <message>
        <source>Эллиот переходит к записи 9 или 10</source>
        <translation>Elliot&apos;s record 9 or 10 fires</translation>
    </message>
    <message>
        <source>Конец поединка</source>
        <translation>The end of the fight is handled</translation>
    </message>
    <message>
        <source>Даррен платит игроку</source>
        <translation>Darren pays the player</translation>
    </message>
    <message>
        <source>Запрос о новом поединке</source>
        <translation>The question box about fighting again</translation>
    </message>
    <message>
        <source>Срабатывает запись Спайка или Даррена</source>
        <translation>Spike&apos;s or Darren&apos;s record fires</translation>
    </message>
    <message>
        <source>Мэнни меняет место</source>
        <translation>Manny changes position</translation>
    </message>
    <message>
        <source>Запускается таймер машины</source>
        <translation>The vehicle&apos;s timer starts</translation>
    </message>
    <message>
        <source>НПЦ спрашивает об оплате с ежедневным жалованьем</source>
        <translation>NPC asks about being paid a daily salary</translation>
    </message>
    <message>
        <source>Мики реагирует на фантастический режим</source>
        <translation>Micky reacts to the sci-fi mode</translation>
    </message>
    <message>
        <source>Эллиот реагирует на исход боя</source>
        <translation>Elliot reacts to the battle&apos;s result</translation>
    </message>
    <message>
        <source>Эллиот реагирует на отключенный ЗРК</source>
        <translation>Elliot reacts to the disabled SAM site</translation>
    </message>
    <message>
        <source>Следующая фраза Лейлы после Карлы</source>
        <translation>Layla&apos;s next line after Carla</translation>
    </message>
    <message>
        <source>Следующая фраза Лейлы после Синди</source>
        <translation>Layla&apos;s next line after Cindy</translation>
    </message>
    <message>
        <source>Следующая фраза Лейлы после Бэмби</source>
        <translation>Layla&apos;s next line after Bambi</translation>
    </message>
    <message>
        <source>Следующая фраза Лейлы после Марии</source>
        <translation>Layla&apos;s next line after Maria</translation>
    </message>
    <message>
        <source>Игроку предлагают солгать</source>
        <translation>The player is prompted to lie</translation>
    </message>
    <message>
        <source>Джо и королева убираются из сцены</source>
        <translation>Joe and the queen are removed</translation>
    </message>
    <message>
        <source>Эллиот убирается, сцена «тем временем» заканчивается</source>
        <translation>Elliot is removed and the meanwhile scene ends</translation>
    </message>
    <message>
        <source>Без фантастического режима: сцена «тем временем» заканчивается</source>
        <translation>Without the sci-fi mode the meanwhile scene ends</translation>
    </message>
    <message>
        <source>Запрос о свадьбе с Дэрилом</source>
        <translation>The question box about marrying Daryl</translation>
    </message>
    <message>
        <source>Вступивший в брак НПЦ покидает отряд</source>
        <translation>The married NPC leaves the team</translation>
    </message>
    <message>
        <source>Босс получает деньги</source>
        <translation>Kingpin is given money</translation>
    </message>
    <message>
        <source>Босс переходит к записи 25 или 14</source>
        <translation>Kingpin&apos;s record 25 or 14 fires</translation>
    </message>
    <message>
        <source>Отправляется письмо Энрико от Мигеля</source>
        <translation>The e-mail of Enrico about Miguel is sent</translation>
    </message>
    <message>
        <source>Конец демо-версии</source>
        <translation>The end of the demo</translation>
    </message>
    <message>
        <source>Включается режим разговора</source>
        <translation>The conversation mode is switched on</translation>
    </message>
    <message>
        <source>Запускается таймер до закрытия лавки Кита</source>
        <translation>The timer until Keith goes out of business starts</translation>
    </message>
    <message>
        <source>Кит снова открывает лавку</source>
        <translation>Keith goes back into business</translation>
    </message>
    <message>
        <source>Крыса исчезает</source>
        <translation>The rat disappears</translation>
    </message>
    <message>
        <source>Врач сопровождает пациентов</source>
        <translation>The doctor escorts the patients</translation>
    </message>
    <message>
        <source>Эллиот выбирает фразу на нападение игрока</source>
        <translation>Elliot chooses his line for the player&apos;s attack</translation>
    </message>
    <message>
        <source>Королева выбирает фразу на нападение игрока</source>
        <translation>The queen chooses her line for the player&apos;s attack</translation>
    </message>
    <message>
        <source>Путевые точки НПЦ отменяются</source>
        <translation>The NPC&apos;s waypoints are cancelled</translation>
    </message>
    <message>
        <source>На карте появляется Тикса</source>
        <translation>Tixa is shown on the map</translation>
    </message>
    <message>
        <source>На карте появляется Орта</source>
        <translation>Orta is shown on the map</translation>
    </message>
    <message>
        <source>НПЦ пьет вино</source>
        <translation>NPC drinks wine</translation>
    </message>
    <message>
        <source>НПЦ пьет спиртное</source>
        <translation>NPC drinks booze</translation>
    </message>
    <message>
        <source>Энжел переходит к записи 22 или 24</source>
        <translation>Angel&apos;s record 22 or 24 fires</translation>
    </message>
    <message>
        <source>Тригер 105 переводится в значение False</source>
        <translation>Fact 105 is set to False</translation>
    </message>
    <message>
        <source>Бренда остается на месте</source>
        <translation>Brenda stays where she is</translation>
    </message>
    <message>
        <source>Срабатывает запись Даррена или Босса (впечатлен)</source>
        <translation>Darren&apos;s or Kingpin&apos;s impressed record fires</translation>
    </message>
    <message>
        <source>Срабатывает запись Босса (впечатлен)</source>
        <translation>Kingpin&apos;s impressed record fires</translation>
    </message>
    <message>
        <source>Добавляется крыса</source>
        <translation>The rat is added</translation>
    </message>
    <message>
        <source>Конец игры, этап 1</source>
        <translation>The endgame, stage 1</translation>
    </message>
    <message>
        <source>Конец игры, этап 2</source>
        <translation>The endgame, stage 2</translation>
    </message>
    <message>
        <source>Мигель остается на месте</source>
        <translation>Miguel stays where he is</translation>
    </message>
    <message>
        <source>Эстони становится заправкой</source>
        <translation>Estoni becomes a fuel site</translation>
    </message>
    <message>
        <source>Прошли сутки после спасения Джои</source>
        <translation>24 hours since Joey was rescued</translation>
    </message>
    <message>
        <source>Прошли сутки после разговора с врачами</source>
        <translation>24 hours since the doctors were talked to</translation>
    </message>
    <message>
        <source>Армия посылает солдат в Омерту</source>
        <translation>The army sends soldiers to Omerta</translation>
    </message>
    <message>
        <source>Армия получает больше элитных солдат</source>
        <translation>The army gets more elite soldiers</translation>
    </message>
    <message>
        <source>Игрок узнает обо всех наемниках</source>
        <translation>The player learns of all the mercs</translation>
    </message>
    <message>
        <source>Наемник уходит ради свадьбы</source>
        <translation>The merc leaves to marry</translation>
    </message>
    <message>
        <source>Джо переходит к записи 32 или 33</source>
        <translation>Joe&apos;s record 32 or 33 fires</translation>
    </message>
    <message>
        <source>НПЦ убирается из игры</source>
        <translation>NPC is removed</translation>
    </message>
    <message>
        <source>В историю: получены ракетные винтовки</source>
        <translation>Into the history: rocket rifles obtained</translation>
    </message>
    <message>
        <source>В историю: тела у Дейдраны</source>
        <translation>Into the history: Deidranna&apos;s dead bodies</translation>
    </message>
    <message>
        <source>В историю: боксерские поединки</source>
        <translation>Into the history: the boxing matches</translation>
    </message>
    <message>
        <source>В историю: что-то в шахтах</source>
        <translation>Into the history: something in the mines</translation>
    </message>
    <message>
        <source>В историю: Девин</source>
        <translation>Into the history: Devin</translation>
    </message>
    <message>
        <source>В историю: Майк</source>
        <translation>Into the history: Mike</translation>
    </message>
    <message>
        <source>В историю: Тони</source>
        <translation>Into the history: Tony</translation>
    </message>
    <message>
        <source>В историю: Кротт</source>
        <translation>Into the history: Krott</translation>
    </message>
    <message>
        <source>В историю: Кайл</source>
        <translation>Into the history: Kyle</translation>
    </message>
    <message>
        <source>В историю: Мэдлаб</source>
        <translation>Into the history: Madlab</translation>
    </message>
    <message>
        <source>В историю: Габби</source>
        <translation>Into the history: Gabby</translation>
    </message>
    <message>
        <source>В историю: Кит закрыл лавку</source>
        <translation>Into the history: Keith out of business</translation>
    </message>
    <message>
        <source>В историю: цианид Говарда</source>
        <translation>Into the history: Howard&apos;s cyanide</translation>
    </message>
    <message>
        <source>В историю: Кит</source>
        <translation>Into the history: Keith</translation>
    </message>
    <message>
        <source>В историю: Говард</source>
        <translation>Into the history: Howard</translation>
    </message>
    <message>
        <source>В историю: Перко</source>
        <translation>Into the history: Perko</translation>
    </message>
    <message>
        <source>В историю: Сэм</source>
        <translation>Into the history: Sam</translation>
    </message>
    <message>
        <source>В историю: Франц</source>
        <translation>Into the history: Franz</translation>
    </message>
    <message>
        <source>В историю: Арнольд</source>
        <translation>Into the history: Arnold</translation>
    </message>
    <message>
        <source>В историю: Фредо</source>
        <translation>Into the history: Fredo</translation>
    </message>
    <message>
        <source>В историю: богач из Балайма</source>
        <translation>Into the history: the rich man of Balime</translation>
    </message>
    <message>
        <source>В историю: Джейк</source>
        <translation>Into the history: Jake</translation>
    </message>
    <message>
        <source>В историю: ключ-карта бродяги</source>
        <translation>Into the history: the bum&apos;s keycard</translation>
    </message>
    <message>
        <source>В историю: Уолтер</source>
        <translation>Into the history: Walter</translation>
    </message>
    <message>
        <source>В историю: Дэйв</source>
        <translation>Into the history: Dave</translation>
    </message>
    <message>
        <source>В историю: Пабло</source>
        <translation>Into the history: Pablo</translation>
    </message>
    <message>
        <source>В историю: деньги Босса</source>
        <translation>Into the history: Kingpin&apos;s money</translation>
    </message>
    <message>
        <source>Армия посылает войска к ЗРК</source>
        <translation>The army sends troops to the SAM site</translation>
    </message>
    <message>
        <source>Пакос уходят в подвал</source>
        <translation>The Pacos are put in the basement</translation>
    </message>
    <message>
        <source>В историю: убийца</source>
        <translation>Into the history: the assassin</translation>
    </message>
    <message>
        <source>Ганс реагирует на комнату</source>
        <translation>Hans reacts to the room</translation>
    </message>
    <message>
        <source>Срабатывает запись 31 Мэдлаба</source>
        <translation>Madlab&apos;s record 31 fires</translation>
    </message>
    <message>
        <source>Срабатывает запись 32 Мэдлаба</source>
        <translation>Madlab&apos;s record 32 fires</translation>
    </message>
    <message>
        <source>Брюстер реагирует на близость начальника тюрьмы</source>
        <translation>Brewster reacts to the warden being near</translation>
    </message>
    <message>
        <source>НПЦ поворачивается к ближайшему наемнику, прежде чем заговорить</source>
        <translation>NPC turns to face the nearest merc before speaking</translation>
    </message>
    <message>
        <source>Граница кодов поворота: игра ничего не делает</source>
        <translation>The end of the turn-to-face codes: the game does nothing</translation>
    </message>
    <message>
        <source>Поворот к ближайшему наемнику: с минусом до речи, иначе после</source>
        <translation>Turn to face the nearest merc: negative before the speech, positive after it</translation>
    </message>
</context>
<context>
    <name>GameApproaches</name>
    <message>
        <source>Игрок повторяет вопрос</source>
        <translation>Player repeats the question</translation>
    </message>
    <message>
        <source>НПЦ сам начинает разговор</source>
        <translation>NPC starts the talk himself</translation>
    </message>
    <message>
        <source>Первая фраза НПЦ при встрече</source>
        <translation>NPC&apos;s first line on meeting</translation>
    </message>
    <message>
        <source>Игрок спрашивает НПЦ, кто он</source>
        <translation>Player asks the NPC who he is</translation>
    </message>
    <message>
        <source>Игрок оказывает НПЦ первую помощь</source>
        <translation>Player gives the NPC first aid</translation>
    </message>
    <message>
        <source>Особая первая фраза НПЦ</source>
        <translation>NPC&apos;s special first line</translation>
    </message>
    <message>
        <source>Сопровождаемый не в том секторе</source>
        <translation>The escorted character is in the wrong sector</translation>
    </message>
    <message>
        <source>Сопровождаемый, которого наняли</source>
        <translation>The escorted character who was recruited</translation>
    </message>
    <message>
        <source>Первая фраза НПЦ</source>
        <translation>NPC&apos;s first line</translation>
    </message>
    <message>
        <source>Лавка закрывается</source>
        <translation>The shop is closing</translation>
    </message>
    <message>
        <source>НПЦ закончил давать пощечину</source>
        <translation>NPC has finished a slap</translation>
    </message>
    <message>
        <source>НПЦ ударил наемника в первой ячейке отряда</source>
        <translation>NPC has punched the merc in the squad&apos;s first slot</translation>
    </message>
    <message>
        <source>НПЦ ударил наемника во второй ячейке отряда</source>
        <translation>NPC has punched the merc in the squad&apos;s second slot</translation>
    </message>
    <message>
        <source>НПЦ ударил наемника в третьей ячейке отряда</source>
        <translation>NPC has punched the merc in the squad&apos;s third slot</translation>
    </message>
    <message>
        <source>НПЦ открыл дверь или шкаф</source>
        <translation>NPC has opened a door or cabinet</translation>
    </message>
    <message>
        <source>НПЦ взял предмет</source>
        <translation>NPC has taken an item</translation>
    </message>
    <message>
        <source>НПЦ отдал предмет</source>
        <translation>NPC has handed over an item</translation>
    </message>
    <message>
        <source>НПЦ дошел до края карты</source>
        <translation>NPC has walked off the map&apos;s edge</translation>
    </message>
    <message>
        <source>Игрок хочет торговать с НПЦ</source>
        <translation>Player wants to trade with the NPC</translation>
    </message>
    <message>
        <source>Любое из четырех стандартных воздействий (дружески, прямо, угроза, наем)</source>
        <translation>Any of the four standard approaches (friendly, direct, threaten, recruit)</translation>
    </message>
    <message>
        <source>Игрок говорит дружески, прямо или хочет нанять НПЦ</source>
        <translation>Player talks friendly or direct, or wants to recruit the NPC</translation>
    </message>
</context>
<context>
    <name>GameFacts</name>
    <message>
        <source>Элгин жив</source>
        <translation>Elgin is alive</translation>
    </message>
    <message>
        <source>Кошки-убийцы в I16 уничтожены</source>
        <translation>The bloodcats of I16 are killed</translation>
    </message>
    <message>
        <source>Факт игры 281 (без имени в игре)</source>
        <translation>The game&apos;s fact 281 (unnamed in the game)</translation>
    </message>
    <message>
        <source>Тони жив</source>
        <translation>Tony is alive</translation>
    </message>
    <message>
        <source>Дженни жива</source>
        <translation>Jenny is alive</translation>
    </message>
    <message>
        <source>Арнольд жив</source>
        <translation>Arnold is alive</translation>
    </message>
    <message>
        <source>Прошли сутки после спасения Джои</source>
        <translation>24 hours since Joey was rescued</translation>
    </message>
    <message>
        <source>Прошли сутки после разговора с врачом</source>
        <translation>24 hours since the doctor was talked to</translation>
    </message>
    <message>
        <source>Босс мертв</source>
        <translation>Kingpin is dead</translation>
    </message>
    <message>
        <source>Дети свободны</source>
        <translation>The kids are free</translation>
    </message>
    <message>
        <source>Игрок в одной комнате с НПЦ</source>
        <translation>The player is in the same room</translation>
    </message>
    <message>
        <source>Игрок в захваченной шахте Драссена</source>
        <translation>The player is in the captured Drassen mine</translation>
    </message>
    <message>
        <source>Игрок говорил с шахтером Камбрии</source>
        <translation>The player spoke to the Cambria miner</translation>
    </message>
    <message>
        <source>Игрок в захваченной шахте Камбрии</source>
        <translation>The player is in the captured Cambria mine</translation>
    </message>
    <message>
        <source>Игрок говорил с шахтером Читзены</source>
        <translation>The player spoke to the Chitzena miner</translation>
    </message>
    <message>
        <source>Игрок в захваченной шахте Читзены</source>
        <translation>The player is in the captured Chitzena mine</translation>
    </message>
    <message>
        <source>Игрок говорил с шахтером Альмы</source>
        <translation>The player spoke to the Alma miner</translation>
    </message>
    <message>
        <source>Игрок в захваченной шахте Альмы</source>
        <translation>The player is in the captured Alma mine</translation>
    </message>
    <message>
        <source>Игрок говорил с шахтером Грама</source>
        <translation>The player spoke to the Grumm miner</translation>
    </message>
    <message>
        <source>Игрок в захваченной шахте Грама</source>
        <translation>The player is in the captured Grumm mine</translation>
    </message>
    <message>
        <source>Ларри изменился</source>
        <translation>Larry has changed</translation>
    </message>
    <message>
        <source>Игрок знает о логове кошек-убийц</source>
        <translation>The player knows about the bloodcat lair</translation>
    </message>
    <message>
        <source>Решение о бесплатном лечении в больнице принято</source>
        <translation>The hospital&apos;s free-treatment decision is made</translation>
    </message>
    <message>
        <source>Лояльности хватает для обучения ополчения</source>
        <translation>Enough loyalty to train the militia</translation>
    </message>
    <message>
        <source>Уокер в баре</source>
        <translation>Walker is at the bar</translation>
    </message>
    <message>
        <source>Джои жив</source>
        <translation>Joey is alive</translation>
    </message>
    <message>
        <source>С НПЦ говорит женщина, которой еще не делали предложения</source>
        <translation>A woman not yet propositioned speaks to the NPC</translation>
    </message>
    <message>
        <source>Тригеры 84 и 85 выполнены</source>
        <translation>Facts 84 and 85 are both true</translation>
    </message>
    <message>
        <source>Босс узнает о пропаже денег</source>
        <translation>Kingpin will learn that the money is gone</translation>
    </message>
    <message>
        <source>Небесный Всадник в B15</source>
        <translation>Skyrider is in B15</translation>
    </message>
    <message>
        <source>Небесный Всадник в C16</source>
        <translation>Skyrider is in C16</translation>
    </message>
    <message>
        <source>Небесный Всадник в E14</source>
        <translation>Skyrider is in E14</translation>
    </message>
    <message>
        <source>Небесный Всадник в D12</source>
        <translation>Skyrider is in D12</translation>
    </message>
    <message>
        <source>Небесный Всадник дал подсказку</source>
        <translation>Skyrider has given the hint</translation>
    </message>
    <message>
        <source>Босс враждебен</source>
        <translation>Kingpin is an enemy</translation>
    </message>
    <message>
        <source>Терпение Бренды кончилось</source>
        <translation>Brenda&apos;s patience has run out</translation>
    </message>
    <message>
        <source>Динамо не говорит</source>
        <translation>Dynamo is not the speaker</translation>
    </message>
    <message>
        <source>Пабло подкуплен</source>
        <translation>Pablo is bribed</translation>
    </message>
    <message>
        <source>Конраду пора уходить</source>
        <translation>Conrad should go</translation>
    </message>
    <message>
        <source>Игрок убил боксеров</source>
        <translation>The player killed the boxers</translation>
    </message>
    <message>
        <source>Даррен объяснил правила бокса</source>
        <translation>Darren has explained the boxing rules</translation>
    </message>
</context>
<context>
    <name>GameGifts</name>
    <message>
        <source>Интерфейс игрока отключается</source>
        <translation>The player&apos;s interface is switched off</translation>
    </message>
    <message>
        <source>Интерфейс игрока включается</source>
        <translation>The player&apos;s interface is switched on</translation>
    </message>
    <message>
        <source>Интерфейс игрока отключается (особый режим)</source>
        <translation>The player&apos;s interface is switched off (special mode)</translation>
    </message>
    <message>
        <source>Интерфейс игрока включается (особый режим)</source>
        <translation>The player&apos;s interface is switched on (special mode)</translation>
    </message>
</context>
<context>
    <name>CharacterCases</name>
    <message>
        <source>НПЦ враждебен игроку (факт FACT_NPC_IS_ENEMY), кроме Джо (#079)</source>
        <translation>The NPC is the player&apos;s enemy (fact FACT_NPC_IS_ENEMY), Joe (#079) excepted</translation>
    </message>
    <message>
        <source>НПЦ не берет никаких предметов: записи с воздействием 6 не рассматриваются</source>
        <translation>The NPC takes no item: records with approach 6 are not looked at</translation>
    </message>
    <message>
        <source>НПЦ передают деньги, серебро или золото</source>
        <translation>The NPC is handed money, silver or gold</translation>
    </message>
    <message>
        <source>Игра ставит факт малой или большой суммы денег и сравнивает передачу как предмет MONEY (219)</source>
        <translation>The game sets the fact of a small or a large amount of money and matches the gift as the item MONEY (219)</translation>
    </message>
    <message>
        <source>НПЦ передают предмет в состоянии ниже 50</source>
        <translation>The NPC is handed an item in a condition below 50</translation>
    </message>
    <message>
        <source>Игра ставит факт 199 (иначе снимает его) до выбора записи</source>
        <translation>The game sets fact 199 (clears it otherwise) before it picks a record</translation>
    </message>
    <message>
        <source>Винсу передают деньги, он их не ждет, а игрок ему должен</source>
        <translation>Vince is handed money he is not expecting while the player owes him</translation>
    </message>
    <message>
        <source>Деньги идут в уплату долга, запись выбирается как обычно</source>
        <translation>The money pays off the debt; the record is picked as usual</translation>
    </message>
    <message>
        <source>Винсу передают деньги, он их не ждет и долга нет</source>
        <translation>Vince is handed money he is not expecting and nothing is owed</translation>
    </message>
    <message>
        <source>Игра берет деньги и срабатывает запись 8</source>
        <translation>The game takes the money and record 8 fires</translation>
    </message>
    <message>
        <source>Винсу передают деньги, когда он ждет плату за лечение</source>
        <translation>Vince is handed money while he expects payment for the treatment</translation>
    </message>
    <message>
        <source>Хватает на лечение: запись 26 (несколько раненых) или 25 (один раненый); не хватает: запись 27</source>
        <translation>Enough for the treatment: record 26 (several wounded) or 25 (one wounded); not enough: record 27</translation>
    </message>
    <message>
        <source>Конрад отвечает игроку фразой «проваливай»</source>
        <translation>Conrad answers the player with his &quot;get lost&quot; quote</translation>
    </message>
    <message>
        <source>Конрад становится врагом</source>
        <translation>Conrad becomes an enemy</translation>
    </message>
    <message>
        <source>Джо передают деньги в записи с действием NPC_ACTION_JOE_GIVEN_CASH</source>
        <translation>Joe is handed money in a record with the action NPC_ACTION_JOE_GIVEN_CASH</translation>
    </message>
    <message>
        <source>Сумма копится; от $10000: запись 7, иначе запись 6</source>
        <translation>The sum adds up; from $10000: record 7, otherwise record 6</translation>
    </message>
    <message>
        <source>Стиву передают деньги, он их не ждет, а игрок ему должен</source>
        <translation>Steve is handed money he is not expecting while the player owes him</translation>
    </message>
    <message>
        <source>Стиву передают деньги, он их не ждет и долга нет</source>
        <translation>Steve is handed money he is not expecting and nothing is owed</translation>
    </message>
    <message>
        <source>Игра берет деньги и срабатывает запись 7</source>
        <translation>The game takes the money and record 7 fires</translation>
    </message>
    <message>
        <source>Стиву передают деньги, когда он ждет плату за лечение</source>
        <translation>Steve is handed money while he expects payment for the treatment</translation>
    </message>
    <message>
        <source>Боссу передают деньги, пока идет квест 4 (вернуть деньги)</source>
        <translation>Kingpin is handed money while quest 4 (his money back) is in progress</translation>
    </message>
    <message>
        <source>Меньше долга: запись 9, иначе запись 10</source>
        <translation>Less than the debt: record 9, otherwise record 10</translation>
    </message>
    <message>
        <source>Даррену передают деньги в записи с действием NPC_ACTION_DARREN_GIVEN_CASH</source>
        <translation>Darren is handed money in a record with the action NPC_ACTION_DARREN_GIVEN_CASH</translation>
    </message>
    <message>
        <source>Меньше $1000: запись 15; больше $5000: запись 16; иначе ставка принята: запись 17 в первый раз, потом 18 (Босс у себя дома) или 31</source>
        <translation>Below $1000: record 15; above $5000: record 16; otherwise the bet is taken: record 17 the first time, then 18 (Kingpin at home) or 31</translation>
    </message>
    <message>
        <source>Начинается разговор с Дарреном, а факт 281 (правила бокса объяснены) ложен</source>
        <translation>A conversation with Darren starts while fact 281 (boxing rules explained) is false</translation>
    </message>
    <message>
        <source>Игра снимает пометку «сказано» с записи 11</source>
        <translation>The game clears the said mark of record 11</translation>
    </message>
    <message>
        <source>Даррену передают предмет, а он сначала говорит особую первую фразу</source>
        <translation>Darren is handed an item while he first says a special initial quote</translation>
    </message>
    <message>
        <source>Предмет возвращается, передача не удается</source>
        <translation>The item goes back: the gift fails</translation>
    </message>
    <message>
        <source>Энжелу передают деньги в записи с действием NPC_ACTION_ANGEL_GIVEN_CASH</source>
        <translation>Angel is handed money in a record with the action NPC_ACTION_ANGEL_GIVEN_CASH</translation>
    </message>
    <message>
        <source>Меньше цены кожаной куртки с кевларом: запись 8; больше: запись 9; ровно: запись 10</source>
        <translation>Less than the price of the leather jacket with Kevlar: record 8; more: record 9; exactly: record 10</translation>
    </message>
    <message>
        <source>Фрэнку передают деньги</source>
        <translation>Frank is handed money</translation>
    </message>
    <message>
        <source>Деньги идут в кассу торговца, срабатывает запись 0</source>
        <translation>The money goes to the dealer&apos;s cash; record 0 fires</translation>
    </message>
    <message>
        <source>Запись Кайла перемещает его (байты 25-26)</source>
        <translation>A record of Kyle&apos;s moves him (bytes 25-26)</translation>
    </message>
    <message>
        <source>Игра дает Кайлу ключи</source>
        <translation>The game gives Kyle the keys</translation>
    </message>
    <message>
        <source>Небесному Всаднику передают деньги, а игрок ему должен</source>
        <translation>Skyrider is handed money while the player owes him</translation>
    </message>
    <message>
        <source>Деньги идут и в уплату долга (кроме записи с действием 1), запись выбирается как обычно</source>
        <translation>The money also pays off the debt (not in a record with action 1); the record is picked as usual</translation>
    </message>
    <message>
        <source>Пабло отвечает на воздействие 19 (сектор небезопасен)</source>
        <translation>Pablo answers approach 19 (sector not safe)</translation>
    </message>
    <message>
        <source>Желание говорить (байт 13) игра считает как при угрозе</source>
        <translation>The game works out the desire to talk (byte 13) as for a threat</translation>
    </message>
    <message>
        <source>Мадам Лайле передает деньги женщина</source>
        <translation>A woman hands Madame Layla money</translation>
    </message>
    <message>
        <source>Срабатывает запись 5</source>
        <translation>Record 5 fires</translation>
    </message>
    <message>
        <source>Мадам Лайле передают деньги</source>
        <translation>Madame Layla is handed money</translation>
    </message>
    <message>
        <source>$100/$200 (Карла свободна): запись 16; $500/$1000 (Синди): 17; $300/$600 (Бэмби): 18; $400/$800 (идет квест Марии): 19; иначе запись 25</source>
        <translation>$100/$200 (Carla free): record 16; $500/$1000 (Cindy): 17; $300/$600 (Bambi): 18; $400/$800 (Maria&apos;s quest in progress): 19; otherwise record 25</translation>
    </message>
    <message>
        <source>Джерарду передают деньги в записи с действием NPC_ACTION_GERARD_GIVEN_CASH</source>
        <translation>Gerard is handed money in a record with the action NPC_ACTION_GERARD_GIVEN_CASH</translation>
    </message>
    <message>
        <source>Сумма копится; от $10000: запись 12, иначе запись 11</source>
        <translation>The sum adds up; from $10000: record 12, otherwise record 11</translation>
    </message>
    <message>
        <source>Генерал отвечает игроку фразой «проваливай»</source>
        <translation>The General answers the player with his &quot;get lost&quot; quote</translation>
    </message>
    <message>
        <source>Генерал становится врагом</source>
        <translation>The General becomes an enemy</translation>
    </message>
    <message>
        <source>Вальтеру передают деньги</source>
        <translation>Walter is handed money</translation>
    </message>
    <message>
        <source>Первый раз: запись 12, потом запись 13</source>
        <translation>The first time: record 12, then record 13</translation>
    </message>
    <message>
        <source>Киллер (#140-#145) отказывается от переданного предмета</source>
        <translation>A killer (#140-#145) refuses the item handed over</translation>
    </message>
    <message>
        <source>Окно разговора закрывается, киллер вступает в бой</source>
        <translation>The talk panel closes and the killer starts a fight</translation>
    </message>
    <message>
        <source>Запись передает управление наемнику (байт 18 = 00) с его фразой 64 (байт 19)</source>
        <translation>A record hands over to a merc (byte 18 = 00) with his phrase 64 (byte 19)</translation>
    </message>
    <message>
        <source>После этой фразы наемника срабатывает запись 6 Мигеля (#057)</source>
        <translation>After that phrase of the merc Miguel&apos;s (#057) record 6 fires</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Воздействие %1 на персонажа %2</source>
        <translation>Approach %1 to character %2</translation>
    </message>
    <message>
        <source>Сектор не безопасен: игра берёт вместо него воздействие %1</source>
        <translation>The sector is not safe: the game takes approach %1 instead</translation>
    </message>
    <message>
        <source>Срабатывает %1</source>
        <translation>%1 fires</translation>
    </message>
    <message>
        <source>говорит фразу %1</source>
        <translation>says phrase %1</translation>
    </message>
    <message>
        <source>говорит фразу %1: «%2»</source>
        <translation>says phrase %1: “%2”</translation>
    </message>
    <message>
        <source>Ни одна запись не срабатывает</source>
        <translation>No record fires</translation>
    </message>
    <message>
        <source>говорит свою стандартную фразу %1</source>
        <translation>says its standard phrase %1</translation>
    </message>
    <message>
        <source>говорит свою стандартную фразу %1: «%2»</source>
        <translation>says its standard phrase %1: “%2”</translation>
    </message>
    <message>
        <source>Разговор открыт в тот же день, что и прошлый: НПЦ ничего не говорит</source>
        <translation>The talk opens on the day of the last one: the NPC says nothing</translation>
    </message>
    <message>
        <source>случайный наёмник, который видит НПЦ, говорит свою фразу %1; окно разговора закрывается</source>
        <translation>a merc who sees the NPC, chosen at random, says its own phrase %1; the talk panel closes</translation>
    </message>
    <message>
        <source>помечается «сказано» до конца разговора</source>
        <translation>is marked “said” until the conversation ends</translation>
    </message>
    <message>
        <source>помечается «сказано» навсегда</source>
        <translation>is marked “said” for good</translation>
    </message>
    <message>
        <source>оставляет себе предмет %1</source>
        <translation>keeps item %1</translation>
    </message>
    <message>
        <source>возвращает предмет %1</source>
        <translation>gives item %1 back</translation>
    </message>
    <message>
        <source>тригер %1 теперь True</source>
        <translation>fact %1 is now true</translation>
    </message>
    <message>
        <source>тригер %1 теперь False</source>
        <translation>fact %1 is now false</translation>
    </message>
    <message>
        <source>%1 (действием %2)</source>
        <translation>%1 (by action %2)</translation>
    </message>
    <message>
        <source>квест %1 теперь идёт</source>
        <translation>quest %1 is now in progress</translation>
    </message>
    <message>
        <source>квест %1 теперь выполнен</source>
        <translation>quest %1 is now done</translation>
    </message>
    <message>
        <source>выключает интерфейс</source>
        <translation>turns the interface off</translation>
    </message>
    <message>
        <source>включает интерфейс</source>
        <translation>turns the interface on</translation>
    </message>
    <message>
        <source>выключает особый интерфейс</source>
        <translation>turns the special interface off</translation>
    </message>
    <message>
        <source>включает особый интерфейс</source>
        <translation>turns the special interface on</translation>
    </message>
    <message>
        <source>код %1 в байтах 23-24 ничего не делает</source>
        <translation>code %1 in bytes 23-24 does nothing</translation>
    </message>
    <message>
        <source>даёт предмет %1</source>
        <translation>gives item %1</translation>
    </message>
    <message>
        <source>прежде чем заговорить, выполняет действие %1</source>
        <translation>before speaking carries out action %1</translation>
    </message>
    <message>
        <source>перед уходом выполняет действие %1</source>
        <translation>before moving carries out action %1</translation>
    </message>
    <message>
        <source>выполняет действие %1</source>
        <translation>carries out action %1</translation>
    </message>
    <message>
        <source>на месте выполняет действие %1</source>
        <translation>on arrival carries out action %1</translation>
    </message>
    <message>
        <source>идёт на клетку %1</source>
        <translation>walks to grid %1</translation>
    </message>
    <message>
        <source>НПЦ подходит к наёмнику поговорить (по %1); сама запись не выполняется, разговор затем открывается как воздействие 8</source>
        <translation>The NPC walks up to the merc to talk (for %1); the record itself is not carried out, the talk then opens as approach 8</translation>
    </message>
    <message>
        <source>Управление переходит к %1</source>
        <translation>Control passes to %1</translation>
    </message>
    <message>
        <source>%1 не срабатывает: %2</source>
        <translation>%1 does not fire: %2</translation>
    </message>
    <message>
        <source>Файла персонажа %1 нет в папке: передача управления ничего не делает</source>
        <translation>Character %1 has no file in the folder: the hand-over does nothing</translation>
    </message>
    <message>
        <source>Запись с номером %1 у персонажа %2 за пределами 50 записей: игра читает память за ними</source>
        <translation>Record index %1 of character %2 lies past the 50 records: the game reads memory beyond them</translation>
    </message>
    <message>
        <source>квеста %1 в игре нет: игра пишет в память за квестами</source>
        <translation>the game has no quest %1: it writes to memory past its quests</translation>
    </message>
    <message>
        <source>Игра останавливается с ошибкой: %1, байт 09 = %2 (квеста с таким номером нет)</source>
        <translation>The game stops with an error: %1, byte 09 is %2 (no such quest)</translation>
    </message>
    <message>
        <source>Игра останавливается с ошибкой: у НПЦ нет предмета %1, который даёт %2</source>
        <translation>The game stops with an error: the NPC does not hold item %1 that %2 gives</translation>
    </message>
    <message>
        <source>Передачи управления идут по кругу: остановлено после %1</source>
        <translation>The hand-overs go round in a loop: stopped after %1</translation>
    </message>
    <message>
        <source>Пропущены:</source>
        <translation>Passed over:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1–%2: пустые записи (все байты 00)</source>
        <translation>%1–%2: empty records (all bytes 00)</translation>
    </message>
    <message>
        <source>%1: пустая запись (все байты 00)</source>
        <translation>%1: an empty record (all bytes 00)</translation>
    </message>
    <message>
        <source>Record #%1</source>
        <translation>Record #%1</translation>
    </message>
    <message>
        <source>Record #%1 персонажа %2</source>
        <translation>Record #%1 of character %2</translation>
    </message>
    <message>
        <source>у НПЦ нет предмета %1</source>
        <translation>the NPC does not hold item %1</translation>
    </message>
    <message>
        <source>любой предмет и любую винтовку игра сравнивает только с переданным предметом (воздействие 6)</source>
        <translation>the game matches any item and any rifle only with an item handed over (approach 6)</translation>
    </message>
    <message>
        <source>запись не называет переданного предмета</source>
        <translation>the record names no item handed over</translation>
    </message>
    <message>
        <source>переданный предмет (как игра его сравнивает: %1) — не %2</source>
        <translation>the item handed over (as the game matches it: %1) is not %2</translation>
    </message>
    <message>
        <source>НПЦ не стоит на клетке %1</source>
        <translation>the NPC does not stand on grid %1</translation>
    </message>
    <message>
        <source>НПЦ не стоит на клетке %1 (стоит на %2)</source>
        <translation>the NPC does not stand on grid %1 (it stands on %2)</translation>
    </message>
    <message>
        <source>запись помечена «сказано»</source>
        <translation>the record is marked “said”</translation>
    </message>
    <message>
        <source>квест %1 не идёт</source>
        <translation>quest %1 is not in progress</translation>
    </message>
    <message>
        <source>квест %1 уже начат</source>
        <translation>quest %1 has been started</translation>
    </message>
    <message>
        <source>квест %1 не выполнен</source>
        <translation>quest %1 is not done</translation>
    </message>
    <message>
        <source>квеста 100 в игре нет</source>
        <translation>the game has no quest 100</translation>
    </message>
    <message>
        <source>тригер %1 не выполнен</source>
        <translation>fact %1 is not true</translation>
    </message>
    <message>
        <source>тригер %1 выполнен</source>
        <translation>fact %1 is true</translation>
    </message>
    <message>
        <source>запись ждёт воздействия %1</source>
        <translation>the record waits for approach %1</translation>
    </message>
    <message>
        <source>запись ждёт дружеского или прямого воздействия или передачи управления</source>
        <translation>the record waits for a friendly or direct approach or a hand-over</translation>
    </message>
    <message>
        <source>с последнего разговора НПЦ (день %1) новый день не настал</source>
        <translation>no new day has begun since the NPC last spoke (day %1)</translation>
    </message>
    <message>
        <source>сейчас день %1, а запись ждёт дня %2</source>
        <translation>it is day %1, and the record waits for day %2</translation>
    </message>
    <message>
        <source>сейчас день %1, а запись кончается днём %2</source>
        <translation>it is day %1, and the record ends on day %2</translation>
    </message>
    <message>
        <source>желание НПЦ говорить %1 — меньше %2</source>
        <translation>the NPC&apos;s desire to talk is %1, below %2</translation>
    </message>
    <message>
        <source>при воздействии %1 игра оставляет желание НПЦ говорить равным 0, а нужно %2</source>
        <translation>on approach %1 the game leaves the NPC&apos;s desire to talk at 0, and %2 is needed</translation>
    </message>
    <message>
        <source>байт 09 = %1: игра останавливается с ошибкой</source>
        <translation>byte 09 is %1: the game stops with an error</translation>
    </message>
    <message>
        <source>Разговор окончен: отметки «сказано» записей с флагом 0x0004 сняты</source>
        <translation>The conversation ends: the marks “said” of the records with flag 0x0004 are cleared</translation>
    </message>
    <message>
        <source>Настал новый день: день %1</source>
        <translation>A new day begins: day %1</translation>
    </message>
    <message>
        <source>Желание НПЦ говорить при воздействии %1: %2, задано числом</source>
        <translation>The NPC's desire to talk on approach %1: %2, given as a number</translation>
    </message>
    <message>
        <source>Желание НПЦ говорить при воздействии %1: %2, из составляющих (CalcDesireToTalk)</source>
        <translation>The NPC's desire to talk on approach %1: %2, from its parts (CalcDesireToTalk)</translation>
    </message>
    <message>
        <source>(личное %1 / 2 + город %2 / 2) × воздействие %3 / 100 = %4</source>
        <translation>(personal %1 / 2 + town %2 / 2) × approach %3 / 100 = %4</translation>
    </message>
    <message>
        <source>личное %1 = 50 + мнение НПЦ о наёмнике %2</source>
        <translation>personal %1 = 50 + the NPC's opinion of the merc %2</translation>
    </message>
    <message>
        <source>личное %1 = (50 + мнение НПЦ о наёмнике %2) × (200 − привязанность к городу %3) / 100</source>
        <translation>personal %1 = (50 + the NPC's opinion of the merc %2) × (200 − town attachment %3) / 100</translation>
    </message>
    <message>
        <source>город %1 = лояльность города %2 × привязанность к городу %3 / 100</source>
        <translation>town %1 = town loyalty %2 × town attachment %3 / 100</translation>
    </message>
    <message>
        <source>воздействие 100: передача предмета</source>
        <translation>approach 100: an item handed over</translation>
    </message>
    <message>
        <source>воздействие 100: НПЦ начинает разговор</source>
        <translation>approach 100: the NPC starts the talk</translation>
    </message>
    <message>
        <source>воздействие %1 = отношение НПЦ %3 к воздействию %2 × (лидерство наёмника %4 × его множитель %5 / 100) / 50</source>
        <translation>approach %1 = the NPC's value %3 for approach %2 × (the merc's leadership %4 × his factor %5 / 100) / 50</translation>
    </message>
    <message>
        <source>воздействие %1 = отношение НПЦ к угрозе %2 × (угроза %3 × множитель наёмника %4 / 100) / 50</source>
        <translation>approach %1 = the NPC's value for a threat %2 × (threat %3 × the merc's factor %4 / 100) / 50</translation>
    </message>
    <message>
        <source>угроза %1 = (лидерство %2 + сила %3 + оружие %4) / 2</source>
        <translation>threat %1 = (leadership %2 + strength %3 + weapon %4) / 2</translation>
    </message>
    <message>
        <source>лидерство %1 = %2 × 120 / 100: наёмник навеселе</source>
        <translation>leadership %1 = %2 × 120 / 100: the merc is feeling good</translation>
    </message>
    <message>
        <source>оружия в руке нет: −30</source>
        <translation>no weapon in hand: −30</translation>
    </message>
    <message>
        <source>сила %1 = %2 / 2 + %2 / 2 × (здоровье %3 + перевязано %4 / 2) / наибольшее здоровье %5</source>
        <translation>strength %1 = %2 / 2 + %2 / 2 × (life %3 + bandaged %4 / 2) / life max %5</translation>
    </message>
    <message>
        <source>меньше 0: игра берёт 0</source>
        <translation>below 0: the game takes 0</translation>
    </message>
    <message>
        <source>игра хранит %1 в байте: %2</source>
        <translation>the game keeps %1 in a byte: %2</translation>
    </message>
    <message>
        <source>НПЦ начинает разговор: −30</source>
        <translation>the NPC starts the talk: −30</translation>
    </message>
    <message>
        <source>Первое воздействие %1: отношение НПЦ к воздействиям теперь дружески %2, прямо %3, угроза %4, наём %5 (ApproachedForFirstTime)</source>
        <translation>First approach %1: the NPC's approach values are now friendly %2, direct %3, threaten %4, recruit %5 (ApproachedForFirstTime)</translation>
    </message>
    <message>
        <source>записи первой помощи игра проверяет как передачу управления (воздействие 10), и воздействие 11 не совпадает никогда</source>
        <translation>the game asks about first-aid records as a hand-over (approach 10), which approach 11 never matches</translation>
    </message>
</context>
<context>
    <name>ConversationWindow</name>
    <message>
        <source>Проба разговора - %1</source>
        <translation>Try conversation - %1</translation>
    </message>
    <message>
        <source>Дружески</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Прямо</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Угрожать</source>
        <translation>Threaten</translation>
    </message>
    <message>
        <source>Нанять</source>
        <translation>Recruit</translation>
    </message>
    <message>
        <source>Дать предмет</source>
        <translation>Give item</translation>
    </message>
    <message>
        <source>Начало разговора</source>
        <translation>Talk opens</translation>
    </message>
    <message>
        <source>НПЦ начинает</source>
        <translation>NPC starts</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Желание говорить</source>
        <translation>Desire to talk</translation>
    </message>
    <message>
        <source>Наёмник</source>
        <translation>Merc</translation>
    </message>
    <message>
        <source>Передаваемый предмет</source>
        <translation>Item handed over</translation>
    </message>
    <message>
        <source>Пропущены</source>
        <translation>Passed over</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Конец разговора</source>
        <translation>End conversation</translation>
    </message>
    <message>
        <source>Новый день</source>
        <translation>New day</translation>
    </message>
    <message>
        <source>Загрузить состояние...</source>
        <translation>Load state...</translation>
    </message>
    <message>
        <source>Сохранить состояние...</source>
        <translation>Save state...</translation>
    </message>
    <message>
        <source>Состояние разговора (*.json)</source>
        <translation>Conversation state (*.json)</translation>
    </message>
    <message>
        <source>Тригеры</source>
        <translation>Facts</translation>
    </message>
    <message>
        <source>(вычисляется игрой)</source>
        <translation>(computed by the game)</translation>
    </message>
    <message>
        <source>Квесты</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>не начат</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>идёт</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>выполнен</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Предметы у НПЦ</source>
        <translation>Items the NPC holds</translation>
    </message>
    <message>
        <source>Фразы персонажа</source>
        <translation>The character's phrases</translation>
    </message>
    <message>
        <source>Фразы (*.edt, *.edt.json)</source>
        <translation>Phrases (*.edt, *.edt.json)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Мнение НПЦ о наёмнике</source>
        <translation>The NPC's opinion of the merc</translation>
    </message>
    <message>
        <source>Лояльность города</source>
        <translation>Town loyalty</translation>
    </message>
    <message>
        <source>Привязанность НПЦ к городу, %</source>
        <translation>The NPC's town attachment, %</translation>
    </message>
    <message>
        <source>Лидерство наёмника</source>
        <translation>The merc's leadership</translation>
    </message>
    <message>
        <source>Сила наёмника</source>
        <translation>The merc's strength</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>Наибольшее здоровье</source>
        <translation>Life max</translation>
    </message>
    <message>
        <source>Кровотечение</source>
        <translation>Bleeding</translation>
    </message>
    <message>
        <source>Убойность оружия в руке (0: нет)</source>
        <translation>Deadliness of the weapon in hand (0: none)</translation>
    </message>
    <message>
        <source>Отношение НПЦ</source>
        <translation>The NPC's value</translation>
    </message>
    <message>
        <source>Множитель наёмника, %</source>
        <translation>The merc's factor, %</translation>
    </message>
    <message>
        <source>После первого дружеского, %</source>
        <translation>After the first friendly, %</translation>
    </message>
    <message>
        <source>После первого прямого, %</source>
        <translation>After the first direct, %</translation>
    </message>
    <message>
        <source>После первой угрозы, %</source>
        <translation>After the first threat, %</translation>
    </message>
    <message>
        <source>Уже было</source>
        <translation>Already taken</translation>
    </message>
    <message>
        <source>Желание говорить из составляющих (CalcDesireToTalk)</source>
        <translation>The desire to talk from its parts (CalcDesireToTalk)</translation>
    </message>
    <message>
        <source>Мнение и отношение к воздействиям — НПЦ, с которым говорят; лидерство, множители, сила, здоровье и оружие — наёмника, который говорит.</source>
        <translation>The opinion and the approach values are the NPC's who is talked to; the leadership, the factors, the strength, the life and the weapon are the merc's who talks.</translation>
    </message>
    <message>
        <source>Наёмник навеселе (лидерство в угрозе × 120%)</source>
        <translation>The merc is feeling good (leadership in a threat × 120%)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Фразы:</source>
        <translation>Phrases:</translation>
    </message>
    <message>
        <source>Выбрать фразы...</source>
        <translation>Choose phrases...</translation>
    </message>
    <message>
        <source>Фразы рядом со сценарием</source>
        <translation>Phrases beside the script</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>символическая ссылка, которая никуда не ведёт</source>
        <translation>a symbolic link that leads nowhere</translation>
    </message>
    <message>
        <source>больше %1 МиБ</source>
        <translation>more than %1 MiB</translation>
    </message>
    <message>
        <source>%1: %2; настройки в этот раз не читаются и не сохраняются</source>
        <translation>%1: %2; the settings are neither read nor kept in this run</translation>
    </message>
</context>
</TS>
