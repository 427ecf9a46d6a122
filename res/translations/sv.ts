<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Scribant</source>
        <translation>Om Scribant</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:11pt;&quot;&gt;
&lt;table border=&quot;0&quot; style=&quot;margin-top:4px; margin-bottom:4px; margin-left:4px; margin-right:4px;&quot; cellspacing=&quot;2&quot; cellpadding=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;
&lt;p style=&quot;font-size:16pt; font-weight:600;&quot;&gt;Scribant [version]&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;font-size:10pt;&quot;&gt;Ease of use transcription tool for LIVE situations. For information about the Karnodex keyboard and its applications, please visit &lt;a href=&quot;[website]&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;[websitename]&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Credits:&lt;br /&gt;The Qt toolkit: https://www.qt.io&lt;br /&gt;The GNU Compiler Collection: https://gcc.gnu.org&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Copyright © 2012-2026 the Scribant team. All rights reserved.&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;This program is provided AS IS with NO WARRANTY OF ANY KIND.&lt;/p&gt;
&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:11pt;&quot;&gt;
&lt;table border=&quot;0&quot; style=&quot;margin-top:4px; margin-bottom:4px; margin-left:4px; margin-right:4px;&quot; cellspacing=&quot;2&quot; cellpadding=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;
&lt;p style=&quot;font-size:16pt; font-weight:600;&quot;&gt;Scribant [version]&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;font-size:10pt;&quot;&gt;Lättanvänt transkriptionsverktyg för LIVE-situationer. Information om Karnodex-tangentbordet och dess tillämpningar finns på &lt;a href=&quot;[website]&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;[websitename]&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Tack till:&lt;br /&gt;Qt-verktygslådan: https://www.qt.io&lt;br /&gt;GNU Compiler Collection: https://gcc.gnu.org&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Copyright © 2012-2026 Scribant-teamet. Alla rättigheter förbehållna.&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Detta program tillhandahålls I BEFINTLIGT SKICK UTAN NÅGON SOM HELST GARANTI.&lt;/p&gt;
&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check for new version online</source>
        <translation>Sök efter ny version på nätet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>This build does not check for updates.</source>
        <translation>Den här versionen söker inte efter uppdateringar.</translation>
    </message>
</context>
<context>
    <name>CAddShortformDialog</name>
    <message>
        <source>Add abbreviation</source>
        <translation>Lägg till förkortning</translation>
    </message>
    <message>
        <source>&amp;Abbreviation:</source>
        <translation>&amp;Förkortning:</translation>
    </message>
    <message>
        <source>(white spaces are allowed)</source>
        <translation>(mellanslag är tillåtna)</translation>
    </message>
    <message>
        <source>Warning: uppercase letter detected</source>
        <translation>Varning: versal hittad</translation>
    </message>
    <message>
        <source>&amp;Full text:</source>
        <translation>Fu&amp;llständig text:</translation>
    </message>
    <message>
        <source>Get one more word
Shortcut: cursor up</source>
        <translation>Hämta ett ord till
Kortkommando: pil upp</translation>
    </message>
    <message>
        <source>+1 word</source>
        <translation>+1 ord</translation>
    </message>
    <message>
        <source>Get one less word
Shortcut: cursor down</source>
        <translation>Hämta ett ord mindre
Kortkommando: pil ned</translation>
    </message>
    <message>
        <source>-1 word</source>
        <translation>-1 ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Add to &amp;shortforms</source>
        <translation>Lägg till i fö&amp;rkortningslistan</translation>
    </message>
    <message>
        <source>Add to a&amp;uto correction</source>
        <translation>Lägg till i a&amp;utokorrigeringslistan</translation>
    </message>
    <message>
        <source>Insert &amp;special symbol...</source>
        <translation>Infoga &amp;specialtecken...</translation>
    </message>
    <message>
        <source>

QLineEdit
{
	font: bold 20pt;
}


#labelAbbrUppercaseDetected
{
	color: red;
}</source>
        <translation>

QLineEdit
{
	font: bold 20pt;
}


#labelAbbrUppercaseDetected
{
	color: red;
}</translation>
    </message>
    <message>
        <source>Add to s&amp;peakers</source>
        <translation>Lägg till i &amp;talarlistan</translation>
    </message>
</context>
<context>
    <name>CAppearanceSettingsWidget</name>
    <message>
        <source>Shortcut: Ctrl+&apos;-&apos; / Ctrl+&apos;+&apos;</source>
        <translation>Kortkommando: Ctrl+&apos;-&apos; / Ctrl+&apos;+&apos;</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>F&amp;etstil</translation>
    </message>
    <message>
        <source>&amp;Text color:</source>
        <translation>Te&amp;xtfärg:</translation>
    </message>
    <message>
        <source>Move your mouse pointer outside the text area!</source>
        <translation>Flytta muspekaren utanför textytan!</translation>
    </message>
    <message>
        <source>Hide &amp;scrollbar always</source>
        <translation>&amp;Dölj alltid rullningslisten</translation>
    </message>
    <message>
        <source>F&amp;ont size:</source>
        <translation>Tecken&amp;storlek:</translation>
    </message>
    <message>
        <source>Ba&amp;ckground:</source>
        <translation>&amp;Bakgrund:</translation>
    </message>
    <message>
        <source>A&amp;uto hide border</source>
        <translation>Dölj &amp;kanten automatiskt</translation>
    </message>
</context>
<context>
    <name>CAutoCorrectWidget</name>
    <message>
        <source>Preset:</source>
        <translation>Förinställning:</translation>
    </message>
    <message>
        <source>List with shortform presets. Typically one for each individual client or occasion.</source>
        <translation>Lista med förinställningar för förkortningar. Oftast en för varje kund eller tillfälle.</translation>
    </message>
    <message>
        <source>Create/delete/print a preset list.</source>
        <translation>Skapa, ta bort eller skriv ut en lista.</translation>
    </message>
    <message>
        <source>Type the abbreviation here
(white spaces are allowed)</source>
        <translation>Skriv förkortningen här
(mellanslag är tillåtna)</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Type the full text here</source>
        <translation>Skriv hela texten här</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersätt:</translation>
    </message>
    <message>
        <source>Type the false here</source>
        <translation>Skriv den felaktiga texten här</translation>
    </message>
    <message>
        <source>False text</source>
        <translation>Felaktig text</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>Med:</translation>
    </message>
    <message>
        <source>Type the corrected text here</source>
        <translation>Skriv den rättade texten här</translation>
    </message>
    <message>
        <source>Corrected text</source>
        <translation>Rättad text</translation>
    </message>
    <message>
        <source>&amp;Create &amp;&amp; duplicate</source>
        <translation>&amp;Skapa &amp;&amp; kopiera</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Insert &amp;special symbol...</source>
        <translation>Infoga &amp;specialtecken...</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Meeting:</source>
        <translation>Möte:</translation>
    </message>
    <message>
        <source>Specify name for new shortform list</source>
        <translation>Ange ett namn för den nya förkortningslistan</translation>
    </message>
    <message>
        <source>Create duplicate from list &apos;%1&apos;.</source>
        <translation>Skapa en kopia av listan &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Please enter a name for the new list.</source>
        <translation>Ange ett namn för den nya listan.</translation>
    </message>
    <message>
        <source>A list named &apos;%1&apos; exists already.
Please choose another name.</source>
        <translation>Det finns redan en lista med namnet &apos;%1&apos;.
Välj ett annat namn.</translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be created.</source>
        <translation>Listan &apos;%1&apos; kunde inte skapas.</translation>
    </message>
    <message>
        <source>Remove shortform list</source>
        <translation>Ta bort förkortningslista</translation>
    </message>
    <message>
        <source>Are you sure to remove the shortform list &apos;%1&apos;?</source>
        <translation>Är du säker på att du vill ta bort förkortningslistan &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Managing shortforms is easy:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 To define a new shortform, double click &quot;New...&quot; and fill in the abbreviation + hit ENTER.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s text, double click the text, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s abbreviation, double click the abbreviation, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To remove a shortform, double click the abbreviation field, clear it + hit ENTER.&lt;br&gt;&lt;br&gt;&lt;b&gt;You can also add a new shortform quickly while typing:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Hit the F9 function key, fill in the abbreviation + hit TAB.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;TIP: Try a right-click on the textinput field to insert special symbol.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Det är enkelt att hantera förkortningar:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 För en ny förkortning dubbelklickar du på &quot;Ny...&quot;, fyller i förkortningen och trycker på ENTER.&lt;br&gt;Fyll sedan i textfältet och tryck på ENTER.&lt;br&gt;&lt;br&gt;%1 För att ändra texten till en förkortning dubbelklickar du på texten, ändrar den och trycker på ENTER.&lt;br&gt;&lt;br&gt;%1 För att ändra själva förkortningen dubbelklickar du på förkortningen, ändrar den och trycker på ENTER.&lt;br&gt;&lt;br&gt;%1 För att ta bort en förkortning dubbelklickar du på förkortningsfältet, tömmer det och trycker på ENTER.&lt;br&gt;&lt;br&gt;&lt;b&gt;Du kan också snabbt lägga till en förkortning medan du skriver:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Tryck på funktionstangenten F9, fyll i förkortningen och tryck på TAB.&lt;br&gt;Fyll sedan i textfältet och tryck på ENTER.&lt;br&gt;&lt;br&gt;TIPS: högerklicka i inmatningsfältet för att infoga ett specialtecken.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Surtitra</source>
        <translation>Surtitra</translation>
    </message>
    <message>
        <source>Print out an overview of shortforms</source>
        <translation>Skriv ut en översikt över förkortningar</translation>
    </message>
    <message>
        <source>Sure you want to print an overview of the active list: %1 ?
</source>
        <translation>Vill du verkligen skriva ut en översikt över den aktiva listan: %1?
</translation>
    </message>
    <message>
        <source>Do you want to print an overview of ALL %1 lists together?
  - %2

Choose No to only print the active list: %3
Choose Cancel to cancel.</source>
        <translation>Vill du skriva ut en översikt över ALLA %1 listor tillsammans?
  - %2

Välj Nej för att bara skriva ut den aktiva listan: %3
Välj Avbryt för att avbryta.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
</context>
<context>
    <name>CEnterNameDialog</name>
    <message>
        <source>Preset name</source>
        <translation>Förinställningens namn</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>--OptionalCheckbox--</source>
        <translation>--OptionalCheckbox--</translation>
    </message>
</context>
<context>
    <name>CHttpUpdateChecker</name>
    <message>
        <source>Cannot retrieve version information (file is corrupt)</source>
        <translation>Kan inte hämta versionsinformation (filen är skadad)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (no Internet)</source>
        <translation>Kan inte hämta versionsinformation (ingen internetanslutning)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (file not found)</source>
        <translation>Kan inte hämta versionsinformation (filen hittades inte)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (code %1)</source>
        <translation>Kan inte hämta versionsinformation (kod %1)</translation>
    </message>
    <message>
        <source>Cannot verify version (other platform)</source>
        <translation>Kan inte kontrollera versionen (annan plattform)</translation>
    </message>
    <message>
        <source>A new version (%1) is available on the web!</source>
        <translation>En ny version (%1) finns på webben!</translation>
    </message>
    <message>
        <source>Your %1 version is up-to-date.</source>
        <translation>Din version av %1 är aktuell.</translation>
    </message>
    <message>
        <source>A new version (%1) is available on the web!
This is based on information retrieved %2 days ago.</source>
        <translation>En ny version (%1) finns på webben!
Detta bygger på information som hämtades för %2 dagar sedan.</translation>
    </message>
    <message>
        <source>Your %1 version seems up-to-date.
This is based on information retrieved %2 days ago.</source>
        <translation>Din version av %1 verkar vara aktuell.
Detta bygger på information som hämtades för %2 dagar sedan.</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It has been %2 days ago your version was verified.
</source>
        <translation>Din version av %1 kan vara inaktuell!
Din version kontrollerades senast för %2 dagar sedan.
</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It has been %2 days since the previous test, but somehow we never succeeded verification.
</source>
        <translation>Din version av %1 kan vara inaktuell!
Det har gått %2 dagar sedan förra kontrollen, men versionen har aldrig kunnat kontrolleras.
</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It could not be verified yet.
</source>
        <translation>Din version av %1 kan vara inaktuell!
Den har ännu inte kunnat kontrolleras.
</translation>
    </message>
    <message>
        <source>Downloading version information...</source>
        <translation>Hämtar versionsinformation...</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (the server answered with a redirect that is not followed)</source>
        <translation>Kan inte hämta versionsinformation (servern svarade med en omdirigering som inte följs)</translation>
    </message>
</context>
<context>
    <name>CHttpUpdateCheckerDialog</name>
    <message>
        <source>Checking %1 version</source>
        <translation>Kontrollerar versionen av %1</translation>
    </message>
    <message>
        <source>What&apos;s new in %1</source>
        <translation>Nyheter i %1</translation>
    </message>
</context>
<context>
    <name>CHttpUpdateCheckerWidget</name>
    <message>
        <source>Checking the web for a new version...</source>
        <translation>Söker efter en ny version på webben...</translation>
    </message>
    <message>
        <source>&amp;Check again now!</source>
        <translation>&amp;Kontrollera igen nu!</translation>
    </message>
    <message>
        <source>&amp;Another time</source>
        <translation>&amp;En annan gång</translation>
    </message>
    <message>
        <source>Check another time, only if I have &amp;Internet access</source>
        <translation>Kontrollera en annan gång, bara när jag har &amp;internetåtkomst</translation>
    </message>
    <message>
        <source>Show me what&apos;s &amp;new!</source>
        <translation>Visa vad som är &amp;nytt!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Please &amp;don&apos;t remind me about this for the next %1 days</source>
        <translation>&amp;Påminn mig inte om detta de kommande %1 dagarna</translation>
    </message>
    <message>
        <source>Check in %1 days</source>
        <translation>Kontrollera om %1 dagar</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Please connect to the Internet now and click &apos;Check again now!&apos; to be absolutely sure you are using the last version.</source>
        <translation>&lt;br&gt;&lt;br&gt;Anslut till internet nu och klicka på &apos;Kontrollera igen nu!&apos; för att vara helt säker på att du använder den senaste versionen.</translation>
    </message>
    <message>
        <source>We were unable to check the web for a new version of %1. </source>
        <translation>Vi kunde inte söka efter en ny version av %1 på webben. </translation>
    </message>
    <message>
        <source>We were unable to check the web for a new version of %1 for %2 days. </source>
        <translation>Vi har inte kunnat söka efter en ny version av %1 på webben på %2 dagar. </translation>
    </message>
    <message>
        <source>We are contineously working on this software, so we strongly advice to keep your software up-to-date.
If you have Internet access you can check for updates now. Click &apos;Another time&apos; to cancel.</source>
        <translation>Vi arbetar ständigt med den här programvaran och rekommenderar därför starkt att du håller den uppdaterad.
Om du har internetåtkomst kan du söka efter uppdateringar nu. Klicka på &apos;En annan gång&apos; för att avbryta.</translation>
    </message>
    <message>
        <source>Please visit our download page at &lt;a href=&apos;%1&apos;&gt;&lt;span style=&apos;text-decoration: underline; color:%3;&apos;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Besök vår nedladdningssida på &lt;a href=&apos;%1&apos;&gt;&lt;span style=&apos;text-decoration: underline; color:%3;&apos;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nyheter i version %1</translation>
    </message>
</context>
<context>
    <name>CImportExportPresetsDialog</name>
    <message>
        <source>Import / Export settings</source>
        <translation>Importera / exportera inställningar</translation>
    </message>
    <message>
        <source>#labelIntroduction, #labelExport, #labelImport, #labelImportSelect, #labelImportMsWord, #labelImportProtype, #labelImportSpeedtext, #labelImportNoteed {
font: bold 30px &quot;Arial&quot;;
color: blue;
}

#labelImportMsWord {
font: bold 24px &quot;Arial&quot;;
}

#pushButtonExport, #pushButtonImport, #pushButtonImportMsWord, #pushButtonImportProtype, #pushButtonImportSpeedtext, #pushButtonImportNoteed {
font: bold 16px &quot;Arial&quot;;
}</source>
        <translation>#labelIntroduction, #labelExport, #labelImport, #labelImportSelect, #labelImportMsWord, #labelImportProtype, #labelImportSpeedtext, #labelImportNoteed {
font: bold 30px &quot;Arial&quot;;
color: blue;
}

#labelImportMsWord {
font: bold 24px &quot;Arial&quot;;
}

#pushButtonExport, #pushButtonImport, #pushButtonImportMsWord, #pushButtonImportProtype, #pushButtonImportSpeedtext, #pushButtonImportNoteed {
font: bold 16px &quot;Arial&quot;;
}</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Scribant</source>
        <translation>Scribant</translation>
    </message>
    <message>
        <source>Export my shortforms
and appearance settings
to another computer</source>
        <translation>Exportera mina förkortningar
och utseendeinställningar
till en annan dator</translation>
    </message>
    <message>
        <source>Export to Scribant settings file</source>
        <translation>Exportera till en Scribant-inställningsfil</translation>
    </message>
    <message>
        <source>Import my shortforms
and appearance settings
from another computer</source>
        <translation>Importera mina förkortningar
och utseendeinställningar
från en annan dator</translation>
    </message>
    <message>
        <source>Import from exported Scribant file</source>
        <translation>Importera från en exporterad Scribant-fil</translation>
    </message>
    <message>
        <source>Microsoft Word</source>
        <translation>Microsoft Word</translation>
    </message>
    <message>
        <source>Word is not found on this computer. However, you can browse and import from an .acl file yourself.</source>
        <translation>Word hittades inte på den här datorn. Du kan dock själv bläddra fram en .acl-fil och importera från den.</translation>
    </message>
    <message>
        <source>Word is often used by reporters because of the auto-correction system. Usually there is just one list, unless with some dedicated software, multiple lists exist and can be pre-selected &quot;per situation&quot;.

You can import the auto-correction list and indicate per word if it concerns a regular shortform/auto-correction, or a shortform for a certain situation.</source>
        <translation>Word används ofta av skrivtolkar tack vare autokorrigeringen. Oftast finns det bara en lista, men med viss specialprogramvara kan det finnas flera listor som kan väljas i förväg &quot;per situation&quot;.

Du kan importera autokorrigeringslistan och för varje ord ange om det är en vanlig förkortning/autokorrigering eller en förkortning för en viss situation.</translation>
    </message>
    <message>
        <source>Importing from Word is not supported yet :-(</source>
        <translation>Import från Word stöds inte ännu :-(</translation>
    </message>
    <message>
        <source>Import auto-correction list
from Microsoft Word</source>
        <translation>Importera
autokorrigeringslista
från Microsoft Word</translation>
    </message>
    <message>
        <source>Import auto-corrections from Word</source>
        <translation>Importera autokorrigeringar från Word</translation>
    </message>
    <message>
        <source>ProType</source>
        <translation>ProType</translation>
    </message>
    <message>
        <source>ProType is not found on this computer. Hence there is nothing to import.</source>
        <translation>ProType hittades inte på den här datorn. Det finns alltså inget att importera.</translation>
    </message>
    <message>
        <source>ProType is a rather outdated application for speech-to-text reporters, mostly used in Scandinavian countries. It is however still used because many users have defined extensive wordlists in ProType.

Scribant is able to import all wordlists keeping the lists separated &quot;per situation&quot;. You should decide from which user you want to import the wordlists, as Scribant does not (yet) support multiple users.</source>
        <translation>ProType är ett ganska föråldrat program för skrivtolkar som mest används i de skandinaviska länderna. Det används ändå fortfarande, eftersom många användare har byggt upp omfattande ordlistor i ProType.

Scribant kan importera alla ordlistor och hålla listorna åtskilda &quot;per situation&quot;. Välj från vilken användare du vill importera ordlistorna, eftersom Scribant (ännu) inte stöder flera användare.</translation>
    </message>
    <message>
        <source>Importing from ProType is not supported yet :-(</source>
        <translation>Import från ProType stöds inte ännu :-(</translation>
    </message>
    <message>
        <source>Import abbreviation lists
from ProType</source>
        <translation>Importera förkortningslistor
från ProType</translation>
    </message>
    <message>
        <source>Import abbreviations from ProType</source>
        <translation>Importera förkortningar från ProType</translation>
    </message>
    <message>
        <source>Speedtext</source>
        <translation>Speedtext</translation>
    </message>
    <message>
        <source>Import abbreviation lists from Speedtext abb file</source>
        <translation>Importera förkortningslistor ur en .abb-fil från Speedtext</translation>
    </message>
    <message>
        <source>Note-Ed</source>
        <translation>Note-Ed</translation>
    </message>
    <message>
        <source>Import abbreviation lists from Note-Ed abb file</source>
        <translation>Importera förkortningslistor ur en .abb-fil från Note-Ed</translation>
    </message>
    <message>
        <source>Exporting all settings to a file...</source>
        <translation>Exporterar alla inställningar till en fil...</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bläddra...</translation>
    </message>
    <message>
        <source>&amp;Export now</source>
        <translation>&amp;Exportera nu</translation>
    </message>
    <message>
        <source>Importing settings from an exported file...</source>
        <translation>Importerar inställningar från en exporterad fil...</translation>
    </message>
    <message>
        <source>&amp;Import now</source>
        <translation>&amp;Importera nu</translation>
    </message>
    <message>
        <source>Select what settings to import</source>
        <translation>Välj vilka inställningar som ska importeras</translation>
    </message>
    <message>
        <source>Shortforms list</source>
        <translation>Förkortningslista</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Autocorrect list</source>
        <translation>Autokorrigeringslista</translation>
    </message>
    <message>
        <source>Speakers list</source>
        <translation>Talarlista</translation>
    </message>
    <message>
        <source>&amp;Import selected items</source>
        <translation>&amp;Importera valda delar</translation>
    </message>
    <message>
        <source>Importing auto-correction list from Microsoft Word</source>
        <translation>Importerar autokorrigeringslista från Microsoft Word</translation>
    </message>
    <message>
        <source>Microsoft Word has an auto-correction list per language. An auto-correction list is stored in an .acl file.
Some reporters know where these files are stored on the computer, and so below there are two options:
1) Choose an auto-correction lists that was found on your computer.
2) Locate and load the file manually.</source>
        <translation>Microsoft Word har en autokorrigeringslista per språk. En autokorrigeringslista lagras i en .acl-fil.
Vissa skrivtolkar vet var dessa filer finns på datorn, och därför finns det två alternativ nedan:
1) Välj en autokorrigeringslista som hittades på din dator.
2) Leta upp och läs in filen själv.</translation>
    </message>
    <message>
        <source>Import from one of these found lists</source>
        <translation>Importera från en av de hittade listorna</translation>
    </message>
    <message>
        <source>Choose the auto-correction containing your abbreviations, and click &quot;Next step&quot;.</source>
        <translation>Välj den autokorrigeringslista som innehåller dina förkortningar och klicka på &quot;Nästa steg&quot;.</translation>
    </message>
    <message>
        <source>Could not find the Microsoft Office folder that contains the auto-correction lists.

You must specify the location of the file yourself below, and click &quot;Next step&quot;.</source>
        <translation>Mappen i Microsoft Office som innehåller autokorrigeringslistorna hittades inte.

Ange själv var filen finns nedan och klicka på &quot;Nästa steg&quot;.</translation>
    </message>
    <message>
        <source>Load an .acl file myself</source>
        <translation>Läs in en .acl-fil själv</translation>
    </message>
    <message>
        <source>.acl file name:</source>
        <translation>.acl-filnamn:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nästa steg</translation>
    </message>
    <message>
        <source>The auto-correction list contain both shortforms, auto-corrections and perhaps abbreviations for speakers/people.
Below you can specify where an abbreviation must be stored. On each click on an &quot;Add to ...&quot; button, the next item will be selected.</source>
        <translation>Autokorrigeringslistan innehåller både förkortningar och autokorrigeringar, och kanske även förkortningar för talare/personer.
Nedan kan du ange var en förkortning ska sparas. Efter varje klick på en &quot;Lägg till i ...&quot;-knapp markeras nästa post.</translation>
    </message>
    <message>
        <source>TIP: If the list is very long, you can partially import the abbreviations and remember where you stopped. The abbreviations are sorted alphabeticatally, so it&apos;s easy to continue the import at a later time.</source>
        <translation>TIPS: om listan är mycket lång kan du importera förkortningarna i omgångar och komma ihåg var du slutade. Förkortningarna är sorterade i bokstavsordning, så det är lätt att fortsätta importen senare.</translation>
    </message>
    <message>
        <source>Add to shortform list</source>
        <translation>Lägg till i förkortningslistan</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Add to auto-correction list</source>
        <translation>Lägg till i autokorrigeringslistan</translation>
    </message>
    <message>
        <source>Add to speaker list</source>
        <translation>Lägg till i talarlistan</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Importing wordlists from ProType</source>
        <translation>Importerar ordlistor från ProType</translation>
    </message>
    <message>
        <source>ProType allows multiple users to manage their own private wordlists. Scribant doesn&apos;t and therefor you need to choose from whom you want to import the wordlists.

Per user there is always one &quot;Standard&quot; list and one or more User lists. The Standard list is treated as the auto-correction list in Scribant. The User lists are treated as the shortform lists in Scribant. You decide per list where the abbreviations are stored and if a new list (situation) should be created.</source>
        <translation>I ProType kan flera användare hantera sina egna ordlistor. Det kan inte Scribant, och därför måste du välja från vem du vill importera ordlistorna.

För varje användare finns det alltid en lista &quot;Standard&quot; och en eller flera användarlistor. Listan Standard behandlas som autokorrigeringslista i Scribant. Användarlistorna behandlas som förkortningslistor i Scribant. Du bestämmer för varje lista var förkortningarna ska sparas och om en ny lista (situation) ska skapas.</translation>
    </message>
    <message>
        <source>1: Select ProType user</source>
        <translation>1: Välj ProType-användare</translation>
    </message>
    <message>
        <source>ProType user:</source>
        <translation>ProType-användare:</translation>
    </message>
    <message>
        <source>Select + Next step</source>
        <translation>Välj + nästa steg</translation>
    </message>
    <message>
        <source>2: Destination for Standard wordlist</source>
        <translation>2: Mål för ordlistan Standard</translation>
    </message>
    <message>
        <source>First, the &quot;Standard&quot; list is imported. Below you select a destination list, or specify the name for a new auto-correct list. 
Then hit the Import button which you bring you to the next step of the import process, or hit Cancel to abort.</source>
        <translation>Först importeras listan &quot;Standard&quot;. Välj en mållista nedan, eller ange namnet på en ny autokorrigeringslista.
Tryck sedan på knappen Importera, som tar dig till nästa steg i importen, eller på Avbryt för att avbryta.</translation>
    </message>
    <message>
        <source>View standard wordlist</source>
        <translation>Visa ordlistan Standard</translation>
    </message>
    <message>
        <source>Existing auto-correction lists:</source>
        <translation>Befintliga autokorrigeringslistor:</translation>
    </message>
    <message>
        <source>Append wordlist to selected list</source>
        <translation>Lägg till ordlistan i den valda listan</translation>
    </message>
    <message>
        <source>Overwrite selected list with wordlist</source>
        <translation>Skriv över den valda listan med ordlistan</translation>
    </message>
    <message>
        <source>Store wordlist in new list:</source>
        <translation>Spara ordlistan i en ny lista:</translation>
    </message>
    <message>
        <source>New list name:</source>
        <translation>Namn på ny lista:</translation>
    </message>
    <message>
        <source>Import + Next step</source>
        <translation>Importera + nästa steg</translation>
    </message>
    <message>
        <source>Next step without import</source>
        <translation>Nästa steg utan import</translation>
    </message>
    <message>
        <source>3: Destination for &quot;situation&quot; wordlists</source>
        <translation>3: Mål för ordlistor per &quot;situation&quot;</translation>
    </message>
    <message>
        <source>Found &quot;situation&quot; lists in ProType:</source>
        <translation>Hittade listor per &quot;situation&quot; i ProType:</translation>
    </message>
    <message>
        <source>On the left you select the list you want to import. Then below you select a destination list, or specify the name for a new shortform list.
Then hit the Import button. The next list to import is automatically selected to speed up the import process.
Hit Done when you imported all lists, or Cancel to abort.</source>
        <translation>Välj till vänster den lista du vill importera. Välj sedan en mållista nedan, eller ange namnet på en ny förkortningslista.
Tryck därefter på knappen Importera. Nästa lista att importera markeras automatiskt, så att importen går snabbare.
Tryck på Klar när du har importerat alla listor, eller på Avbryt för att avbryta.</translation>
    </message>
    <message>
        <source>View wordlist</source>
        <translation>Visa ordlistan</translation>
    </message>
    <message>
        <source>Existing shortform lists:</source>
        <translation>Befintliga förkortningslistor:</translation>
    </message>
    <message>
        <source>Import + next list</source>
        <translation>Importera + nästa lista</translation>
    </message>
    <message>
        <source>List inspector</source>
        <translation>Listans innehåll</translation>
    </message>
    <message>
        <source>-- list name --</source>
        <translation>-- listnamn --</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Importing wordlist from Speedtext</source>
        <translation>Importerar ordlista från Speedtext</translation>
    </message>
    <message>
        <source>Specify the .abb file name</source>
        <translation>Ange namnet på .abb-filen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Importing wordlist from Note-Ed</source>
        <translation>Importerar ordlista från Note-Ed</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Karnodex settings files (*.json);;All files (*.* *)</source>
        <translation>Karnodex-inställningsfiler (*.json);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Save settings file as</source>
        <translation>Spara inställningsfilen som</translation>
    </message>
    <message>
        <source>Problem exporting file</source>
        <translation>Problem vid export av filen</translation>
    </message>
    <message>
        <source>Unable to write to the specified file! Please check if the destination-folder exists.</source>
        <translation>Kan inte skriva till den angivna filen! Kontrollera att målmappen finns.</translation>
    </message>
    <message>
        <source>Select earlier exported settings file</source>
        <translation>Välj en tidigare exporterad inställningsfil</translation>
    </message>
    <message>
        <source>Problem loading file</source>
        <translation>Problem vid inläsning av filen</translation>
    </message>
    <message>
        <source>Unable to read the specified file! Please check if the file exists and it is a genuine exported file.</source>
        <translation>Kan inte läsa den angivna filen! Kontrollera att filen finns och att det verkligen är en exporterad fil.</translation>
    </message>
    <message>
        <source>Specify name for new shortform list</source>
        <translation>Ange ett namn för den nya förkortningslistan</translation>
    </message>
    <message>
        <source>Specify name for new auto-correction list</source>
        <translation>Ange ett namn för den nya autokorrigeringslistan</translation>
    </message>
    <message>
        <source>Specify name for new speaker list</source>
        <translation>Ange ett namn för den nya talarlistan</translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Plats: </translation>
    </message>
    <message>
        <source>Open Ms Word auto-correction file</source>
        <translation>Öppna autokorrigeringsfil från Ms Word</translation>
    </message>
    <message>
        <source>Ms Office acl files (*.acl);;All files (*.* *)</source>
        <translation>Ms Office-acl-filer (*.acl);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be found.</source>
        <translation>Filen &apos;%1&apos; kan inte hittas.</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importen misslyckades</translation>
    </message>
    <message>
        <source>Unable to read the file &apos;%1&apos;.
Probably it is not a valid .acl file.</source>
        <translation>Kan inte läsa filen &apos;%1&apos;.
Det är förmodligen ingen giltig .acl-fil.</translation>
    </message>
    <message>
        <source>Please select a destination auto-correction list.</source>
        <translation>Välj en autokorrigeringslista som mål.</translation>
    </message>
    <message>
        <source>Please specify a name for the new auto-correction list.</source>
        <translation>Ange ett namn för den nya autokorrigeringslistan.</translation>
    </message>
    <message>
        <source>Something went wrong during the import of the wordlist.</source>
        <translation>Något gick fel när ordlistan importerades.</translation>
    </message>
    <message>
        <source>Something went wrong during the import of the Standard wordlist.</source>
        <translation>Något gick fel när ordlistan Standard importerades.</translation>
    </message>
    <message>
        <source>Please select a destination shortform list.</source>
        <translation>Välj en förkortningslista som mål.</translation>
    </message>
    <message>
        <source>Please specify a name for the new shortform list.</source>
        <translation>Ange ett namn för den nya förkortningslistan.</translation>
    </message>
    <message>
        <source>Select your Speedtext .abb file</source>
        <translation>Välj din .abb-fil från Speedtext</translation>
    </message>
    <message>
        <source>Speedtext abbreviation file(*.abb);;All files (*.* *)</source>
        <translation>Förkortningsfil från Speedtext (*.abb);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Select your Note-Ed .abb file</source>
        <translation>Välj din .abb-fil från Note-Ed</translation>
    </message>
    <message>
        <source>Note-Ed abbreviation file(*.abb);;All files (*.* *)</source>
        <translation>Förkortningsfil från Note-Ed (*.abb);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ogiltigt namn</translation>
    </message>
    <message>
        <source>No users found!</source>
        <translation>Inga användare hittades!</translation>
    </message>
    <message>
        <source>No wordlist(s) found</source>
        <translation>Inga ordlistor hittades</translation>
    </message>
    <message>
        <source>No additional wordlist(s) were found. This is not an error.

Click Done to finish the import process.</source>
        <translation>Inga fler ordlistor hittades. Detta är inget fel.

Klicka på Klar för att avsluta importen.</translation>
    </message>
    <message>
        <source>Please select a &quot;situation&quot; wordlist.</source>
        <translation>Välj en &quot;situations&quot;-ordlista.</translation>
    </message>
    <message>
        <source>Are you done?</source>
        <translation>Är du klar?</translation>
    </message>
    <message>
        <source>The last wordlist is imported. Did you import all lists you desired? Click Done when you are ready.</source>
        <translation>Den sista ordlistan är importerad. Har du importerat alla listor du ville ha? Klicka på Klar när du är färdig.</translation>
    </message>
    <message>
        <source>The specified file is not found.</source>
        <translation>Den angivna filen hittades inte.</translation>
    </message>
    <message>
        <source>Unable to read the file &apos;%1&apos;.
%2</source>
        <translation>Kan inte läsa filen &apos;%1&apos;.
%2</translation>
    </message>
    <message>
        <source>Standard wordlist content:</source>
        <translation>Innehåll i ordlistan Standard:</translation>
    </message>
    <message>
        <source>%1 wordlist content:</source>
        <translation>Innehåll i ordlistan %1:</translation>
    </message>
    <message>
        <source>Wordlist content:</source>
        <translation>Ordlistans innehåll:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>rad %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged list</source>
        <translation>Skadad lista</translation>
    </message>
    <message>
        <source>The list holds bytes that are not valid text. These entries are affected and are left out:

%1</source>
        <translation>Listan innehåller byte som inte är giltig text. Dessa poster berörs och utelämnas:

%1</translation>
    </message>
    <message>
        <source>Import the other entries without them?</source>
        <translation>Importera de övriga posterna utan dem?</translation>
    </message>
    <message>
        <source>Each chosen section replaces the same section of this computer as a whole: its lists, or its appearance configurations, that the file does not hold are gone afterwards. Sections not chosen stay as they are.</source>
        <translation>Varje vald del ersätter samma del på den här datorn i sin helhet: dess listor eller utseendeinställningar som inte finns i filen försvinner. Delar som inte väljs förblir som de är.</translation>
    </message>
    <message>
        <source>With this import the settings would take more than %1 or hold more than %2 values (list entries and settings), more than Scribant can save. Nothing was imported.</source>
        <translation>Med den här importen skulle inställningarna ta mer än %1 eller innehålla fler än %2 värden (listposter och inställningar), mer än Scribant kan spara. Ingenting importerades.</translation>
    </message>
    <message>
        <source>(no abbreviation)</source>
        <translation>(ingen förkortning)</translation>
    </message>
    <message>
        <source>These entries of the list are damaged (without an abbreviation, which can never expand, or with bytes that are not valid text) and are left out:

%1</source>
        <translation>Dessa poster i listan är skadade (utan förkortning, som aldrig kan expanderas, eller med byte som inte är giltig text) och utelämnas:

%1</translation>
    </message>
    <message>
        <source>%1, kept: %2</source>
        <translation>%1, behålls: %2</translation>
    </message>
    <message>
        <source>These abbreviations stand more than once in the list; only the last text of each is kept:

%1</source>
        <translation>Dessa förkortningar står mer än en gång i listan; bara den sista texten för var och en behålls:

%1</translation>
    </message>
    <message>
        <source>Repeated abbreviations</source>
        <translation>Upprepade förkortningar</translation>
    </message>
    <message>
        <source>Import the list with these texts?</source>
        <translation>Importera listan med dessa texter?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would become &quot;%3&quot;</source>
        <translation>%1: &quot;%2&quot; skulle bli &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The list &quot;%1&quot; already holds %n of the imported abbreviations, with another text:

%2

Replace their texts with the imported ones, or keep the list&apos;s texts?</source>
        <translation>
            <numerusform>Listan &quot;%1&quot; innehåller redan %n av de importerade förkortningarna, med en annan text:

%2

Ersätta texten med den importerade, eller behålla listans text?</numerusform>
            <numerusform>Listan &quot;%1&quot; innehåller redan %n av de importerade förkortningarna, med en annan text:

%2

Ersätta deras texter med de importerade, eller behålla listans texter?</numerusform>
        </translation>
    </message>
    <message>
        <source>The other entries are imported either way.</source>
        <translation>De andra posterna importeras i vilket fall.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>&amp;Keep the list&apos;s</source>
        <translation>&amp;Behåll listans</translation>
    </message>
    <message>
        <source>Replace entries?</source>
        <translation>Ersätta poster?</translation>
    </message>
</context>
<context>
    <name>CInsertSpecialSymbolsDialog</name>
    <message>
        <source>Insert special symbol</source>
        <translation>Infoga specialtecken</translation>
    </message>
    <message>
        <source>&amp;Symbol category:</source>
        <translation>&amp;Teckenkategori:</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Föregående kategori</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Nästa kategori</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Note: double-click to jump to the upper/lower case counter part&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Obs: dubbelklicka för att hoppa till motsvarande versal eller gemen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy &amp;to clipboard</source>
        <translation>Kopiera till &amp;urklipp</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Infoga</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>Tecknet hittades inte</translation>
    </message>
    <message>
        <source>The upper/lower case counterpart of &apos; %1 &apos; is not part of the provided character set. Sorry.</source>
        <translation>Tyvärr finns motsvarande versal eller gemen till &apos; %1 &apos; inte i den tillgängliga teckenuppsättningen.</translation>
    </message>
</context>
<context>
    <name>CNamedLock</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: ingen mapp</translation>
    </message>
    <message>
        <source>%1: a folder of another user</source>
        <translation>%1: en annan användares mapp</translation>
    </message>
    <message>
        <source>%1: others may enter it</source>
        <translation>%1: andra har åtkomst till den</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR är inte angiven</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path: %1</source>
        <translation>XDG_RUNTIME_DIR är ingen absolut sökväg: %1</translation>
    </message>
    <message>
        <source>No cache folder: neither XDG_CACHE_HOME nor HOME is an absolute path, and the user database names no home folder for this user</source>
        <translation>Ingen cachemapp: varken XDG_CACHE_HOME eller HOME är en absolut sökväg, och användardatabasen anger ingen hemmapp för den här användaren</translation>
    </message>
</context>
<context>
    <name>COutsideText</name>
    <message>
        <source>The text has more than %1 paragraphs, the most the text pane takes at once.</source>
        <translation>Texten har fler än %1 stycken, det mesta som textytan tar emot på en gång.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters, the most the text pane takes at once.</source>
        <translation>Texten är längre än %1 tecken, det mesta som textytan tar emot på en gång.</translation>
    </message>
    <message>
        <source>%1 Nothing was inserted.</source>
        <translation>%1 Ingenting infogades.</translation>
    </message>
    <message>
        <source>The text makes a paragraph that would take the text pane too long to show: the window would stop answering at every key typed into it.</source>
        <translation>Texten bildar ett stycke som det skulle ta textytan för lång tid att visa: fönstret skulle sluta svara vid varje tangent som skrivs i det.</translation>
    </message>
    <message>
        <source>The text has too many long paragraphs for the text pane to take at once: making sure that it can show them would take too long.</source>
        <translation>Texten har för många långa stycken för att textytan ska kunna ta emot dem på en gång: att kontrollera att den kan visa dem skulle ta för lång tid.</translation>
    </message>
</context>
<context>
    <name>CPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>&amp;Quorvane connection</source>
        <translation>&amp;Quorvane-anslutning</translation>
    </message>
    <message>
        <source>-- Bonjour is required text --</source>
        <translation>-- Bonjour is required text --</translation>
    </message>
    <message>
        <source>&amp;Install Bonjour Service</source>
        <translation>&amp;Installera Bonjour-tjänsten</translation>
    </message>
    <message>
        <source>Quorvane connection</source>
        <translation>Quorvane-anslutning</translation>
    </message>
    <message>
        <source>Document &amp;name:</source>
        <translation>Dokument&amp;namn:</translation>
    </message>
    <message>
        <source>&amp;Publish document</source>
        <translation>&amp;Publicera dokumentet</translation>
    </message>
    <message>
        <source>-- ConnectionDetails --</source>
        <translation>-- ConnectionDetails --</translation>
    </message>
    <message>
        <source>Bonjour browser:</source>
        <translation>Bonjour-bläddrare:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CQuorvaneServer</name>
    <message>
        <source>Quorvane server</source>
        <translation>Quorvane-server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Kan inte starta servern: %1.</translation>
    </message>
</context>
<context>
    <name>CShortformTable</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The abbreviation &apos;%1&apos; exists already, with the text &apos;%2&apos;.

Replace that text with &apos;%3&apos;?</source>
        <translation>Förkortningen &apos;%1&apos; finns redan, med texten &apos;%2&apos;.

Ersätta den texten med &apos;%3&apos;?</translation>
    </message>
    <message>
        <source>The abbreviation &apos;%1&apos; exists already, with the text &apos;%2&apos;.

Replace that text?</source>
        <translation>Förkortningen &apos;%1&apos; finns redan, med texten &apos;%2&apos;.

Ersätta den texten?</translation>
    </message>
    <message>
        <source>New abbreviation</source>
        <translation>Ny förkortning</translation>
    </message>
    <message>
        <source>Rename abbreviation</source>
        <translation>Byt namn på förkortning</translation>
    </message>
</context>
<context>
    <name>CTextDocumentViewerDialog</name>
    <message>
        <source>Text viewer</source>
        <translation>Textvisare</translation>
    </message>
</context>
<context>
    <name>CTextviewerDlg</name>
    <message>
        <source>Scribant twin view</source>
        <translation>Scribant andra skärm</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scribant</source>
        <translation>Scribant</translation>
    </message>
    <message>
        <source>Shortforms [F5]</source>
        <translation>Förkortningar [F5]</translation>
    </message>
    <message>
        <source>Shortforms</source>
        <translation>Förkortningar</translation>
    </message>
    <message>
        <source>Auto correction</source>
        <translation>Autokorrigering</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talare</translation>
    </message>
    <message>
        <source>Start a new line with a Capital</source>
        <translation>Börja en ny rad med versal</translation>
    </message>
    <message>
        <source>Use Capital letter after punctuation</source>
        <translation>Versal efter skiljetecken</translation>
    </message>
    <message>
        <source>Hit this stroke to avoid the shortform to expand</source>
        <translation>Tryck på denna tangent för att förhindra att förkortningen expanderas</translation>
    </message>
    <message>
        <source>Avoid-stroke:</source>
        <translation>Spärrtangent:</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Space</translation>
    </message>
    <message>
        <source>Hit this stroke to immediately expand the shortform</source>
        <translation>Tryck på denna tangent för att genast expandera förkortningen</translation>
    </message>
    <message>
        <source>Trigger-stroke:</source>
        <translation>Utlösartangent:</translation>
    </message>
    <message>
        <source>Script player [F7]</source>
        <translation>Manusspelare [F7]</translation>
    </message>
    <message>
        <source>Appearance [F6]</source>
        <translation>Utseende [F6]</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Förinställning:</translation>
    </message>
    <message>
        <source>List with appearance presets. Typically one for each individual client or occasion.</source>
        <translation>Lista med förinställningar för utseendet. Oftast en för varje kund eller tillfälle.</translation>
    </message>
    <message>
        <source>Create a duplicate of the current preset.</source>
        <translation>Skapa en kopia av den aktuella förinställningen.</translation>
    </message>
    <message>
        <source>Remove the current preset.</source>
        <translation>Ta bort den aktuella förinställningen.</translation>
    </message>
    <message>
        <source>Main screen</source>
        <translation>Huvudskärm</translation>
    </message>
    <message>
        <source>Second screen/beamer [F12]</source>
        <translation>Andra skärm/projektor [F12]</translation>
    </message>
    <message>
        <source>Opening text</source>
        <translation>Inledningstext</translation>
    </message>
    <message>
        <source>Copies the opening text to the interpreter window.
(YOUR TEXT WILL BE OVERWRITTEN!)</source>
        <translation>Kopierar inledningstexten till textytan.
(DIN TEXT SKRIVS ÖVER!)</translation>
    </message>
    <message>
        <source>Show now</source>
        <translation>Visa nu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Co&amp;mmand</source>
        <translation>K&amp;ommando</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>A&amp;bout Scribant...</source>
        <translation>&amp;Om Scribant...</translation>
    </message>
    <message>
        <source>About Scribant</source>
        <translation>Om Scribant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Exit Scribant</source>
        <translation>Avsluta Scribant</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Appearance dock</source>
        <translation>&amp;Utseendepanel</translation>
    </message>
    <message>
        <source>Manage appearance...</source>
        <translation>Hantera utseendet...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&amp;Shortforms dock</source>
        <translation>&amp;Förkortningspanel</translation>
    </message>
    <message>
        <source>Manage shortforms...</source>
        <translation>Hantera förkortningar...</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Clear text</source>
        <translation>&amp;Rensa texten</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Add new shortform quickly</source>
        <translation>&amp;Lägg snabbt till en förkortning</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Script &amp;player</source>
        <translation>Manus&amp;spelare</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>S&amp;econd screen</source>
        <translation>A&amp;ndra skärm</translation>
    </message>
    <message>
        <source>Show text on two screens</source>
        <translation>Visa texten på två skärmar</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>&amp;Next line</source>
        <translation>&amp;Nästa rad</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>&amp;Reverse line</source>
        <translation>&amp;Föregående rad</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Skip line</source>
        <translation>&amp;Hoppa över rad</translation>
    </message>
    <message>
        <source>Alt+Shift+Right</source>
        <translation>Alt+Shift+Right</translation>
    </message>
    <message>
        <source>What is the &amp;time</source>
        <translation>Vad är &amp;klockan</translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <source>Import/Export settings...</source>
        <translation>Importera/exportera inställningar...</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Auto-correction</source>
        <translation>Autokorrigering</translation>
    </message>
    <message>
        <source>Settings file not readable</source>
        <translation>Inställningsfilen kan inte läsas</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Inställningarna sparades inte</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1</source>
        <translation>Inställningarna kunde inte sparas.

%1</translation>
    </message>
    <message>
        <source>The settings file could not be read:
%1

%2%3

Scribant starts with default settings. Before the settings are saved, the unreadable file is kept beside it under a name with &quot;.damaged&quot;.</source>
        <translation>Inställningsfilen kunde inte läsas:
%1

%2%3

Scribant startar med standardinställningarna. Innan inställningarna sparas behålls den oläsbara filen bredvid under ett namn med &quot;.damaged&quot;.</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (rad %1)</translation>
    </message>
    <message>
        <source>Move to Shortforms</source>
        <translation>Flytta till förkortningar</translation>
    </message>
    <message>
        <source>Move to Auto-correction</source>
        <translation>Flytta till autokorrigering</translation>
    </message>
    <message>
        <source>Move to Speakers</source>
        <translation>Flytta till talare</translation>
    </message>
    <message>
        <source>Specify name for new appearance configuration</source>
        <translation>Ange ett namn för den nya utseendeinställningen</translation>
    </message>
    <message>
        <source>An appearance configuration named &apos;%1&apos; exists already. Please choose another name.</source>
        <translation>Det finns redan en utseendeinställning med namnet &apos;%1&apos;. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Remove appearance configuration</source>
        <translation>Ta bort utseendeinställning</translation>
    </message>
    <message>
        <source>Are you sure to remove the appearance configuration &apos;%1&apos;?</source>
        <translation>Är du säker på att du vill ta bort utseendeinställningen &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>This will overwrite your existing text! Do you want to proceed?</source>
        <translation>Detta skriver över din text! Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Press F11 to leave full screen mode.</source>
        <translation>Tryck på F11 för att lämna helskärmsläget.</translation>
    </message>
    <message>
        <source>Confirm clearing all text</source>
        <translation>Bekräfta rensning av all text</translation>
    </message>
    <message>
        <source>You are about to erase all text. This cannot be undone.

Are you sure to clear all text?</source>
        <translation>Du är på väg att radera all text. Detta kan inte ångras.

Vill du verkligen rensa all text?</translation>
    </message>
    <message>
        <source>No second screen found</source>
        <translation>Hittade ingen andra skärm</translation>
    </message>
    <message>
        <source>In order to show text on a secondary screen you need to extend your desktop.
Make sure a second screen or beamer is attached to your computer.

Do you want Scribant Reporter to try to extend your desktop for you?</source>
        <translation>För att visa text på en andra skärm måste du utöka skrivbordet.
Se till att en andra skärm eller projektor är ansluten till datorn.

Vill du att Scribant Reporter ska försöka utöka skrivbordet åt dig?</translation>
    </message>
    <message>
        <source>and download Scribant there.</source>
        <translation>och ladda ner Scribant där.</translation>
    </message>
    <message>
        <source>Scribant also comes within the Karnodex tool collection; download that instead if you need further Karnodex programs too.</source>
        <translation>Scribant ingår också i Karnodex verktygssamling; ladda ner den i stället om du även behöver andra Karnodex-program.</translation>
    </message>
    <message>
        <source>Extend your desktop</source>
        <translation>Utöka skrivbordet</translation>
    </message>
    <message>
        <source>Scribant does not extend your desktop by itself on this system.
Please extend your desktop onto the second screen or beamer in the display settings of your system, then hit F12 again.</source>
        <translation>Scribant utökar inte själv ditt skrivbord på det här systemet.
Utöka skrivbordet till den andra skärmen eller projektorn i systemets bildskärmsinställningar och tryck sedan på F12 igen.</translation>
    </message>
    <message>
        <source>No backup of the settings</source>
        <translation>Ingen säkerhetskopia av inställningarna</translation>
    </message>
    <message>
        <source>The settings could not be saved:

%1

If Scribant closes anyway, the changes of this session to the lists and settings are lost.</source>
        <translation>Inställningarna kunde inte sparas:

%1

Om Scribant stängs ändå går ändringarna i listorna och inställningarna från den här sessionen förlorade.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Stäng ändå</translation>
    </message>
    <message>
        <source>%1

Scribant starts with default settings and leaves the file as it is. Settings are not saved while it is there.</source>
        <translation>%1

Scribant startar med standardinställningarna och lämnar filen som den är. Inställningarna sparas inte så länge den finns kvar.</translation>
    </message>
    <message>
        <source>Hit F12 again</source>
        <translation>Tryck på F12 igen</translation>
    </message>
    <message>
        <source>If all went well, you now have extended your desktop onto two screens.
Please hit F12 again to activate the second screen mode.</source>
        <translation>Om allt gick bra är skrivbordet nu utökat till två skärmar.
Tryck på F12 igen för att visa texten på den andra skärmen.</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;The script player is not included in this FREE Scribant software.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Surtitra, the other program of our house, brings a script player: a library manager for your scripts, a script editor, and an interactive search engine that finds the current place in a speech, or in the lyrics of a song, in real time while it is spoken or sung.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <extracomment>%1 is the address of the page that the link opens, %2 the address as shown.</extracomment>
        <translation>&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Manusspelaren ingår inte i denna GRATIS Scribant-programvara.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Surtitra, vårt andra program, har en manusspelare: en bibliotekshanterare för dina manus, en manusredigerare och en interaktiv sökmotor som hittar den aktuella platsen i ett tal, eller i texten till en sång, i realtid medan den talas eller sjungs.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Opening text too long</source>
        <translation>Inledningstexten är för lång</translation>
    </message>
    <message>
        <source>%1

Scribant starts with the default window layout and leaves the file as it is. The window layout is not saved while it is there.</source>
        <translation>%1

Scribant startar med standardfönsterlayouten och låter filen vara som den är. Fönsterlayouten sparas inte så länge filen finns kvar.</translation>
    </message>
    <message>
        <source>Window layout not readable</source>
        <translation>Fönsterlayouten kan inte läsas</translation>
    </message>
    <message>
        <source>Cannot write file: %1: %2</source>
        <translation>Kan inte skriva filen: %1: %2</translation>
    </message>
    <message>
        <source>Settings file not converted</source>
        <translation>Inställningsfilen konverterades inte</translation>
    </message>
    <message>
        <source>Window layout not saved</source>
        <translation>Fönsterlayouten sparades inte</translation>
    </message>
    <message>
        <source>The window layout could not be saved:

%1

The lists and settings were saved. If Scribant closes anyway, the window layout of this session is lost.</source>
        <translation>Fönsterlayouten kunde inte sparas:

%1

Listorna och inställningarna har sparats. Om Scribant stängs ändå går fönsterlayouten från den här sessionen förlorad.</translation>
    </message>
    <message>
        <source>The settings file is stored as UTF-16 or UTF-32 and could not be rewritten as UTF-8:
%1

Scribant goes on with the settings as they are.</source>
        <translation>Inställningsfilen är sparad som UTF-16 eller UTF-32 och kunde inte skrivas om som UTF-8:
%1

Scribant fortsätter med inställningarna som de är.</translation>
    </message>
    <message>
        <source>%1 The opening text stays in the settings but is not put into the text.</source>
        <translation>%1 Inledningstexten finns kvar i inställningarna men läggs inte in i texten.</translation>
    </message>
    <message>
        <source>Settings folder not usable</source>
        <translation>Inställningsmappen kan inte användas</translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be used:
%2

Scribant starts with the default settings and saves no settings in this session: changes to the lists and settings are lost when it closes, unless File, &quot;Import/Export settings...&quot; writes them to a file of your choice.</source>
        <translation>Inställningsmappen &quot;%1&quot; kan inte användas:
%2

Scribant startar med standardinställningarna och sparar inga inställningar under den här sessionen: ändringar i listorna och inställningarna går förlorade när programmet stängs, om inte Arkiv, &quot;Importera/exportera inställningar...&quot; skriver dem till en fil du väljer.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant cannot be kept either.</source>
        <translation>Text som inte har sparats när en utloggning eller avstängning avslutar Scribant kan inte heller bevaras.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant is kept in the home folder &quot;%1&quot;.</source>
        <translation>Text som inte har sparats när en utloggning eller avstängning avslutar Scribant bevaras i hemmappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The settings could not be saved:

%1

Scribant is being ended from outside (a logout, a shutdown or a closed terminal), so the changes of this session to the lists and settings are lost.</source>
        <translation>Inställningarna kunde inte sparas:

%1

Scribant avslutas utifrån (en utloggning, en avstängning eller en stängd terminal), så ändringarna under den här sessionen av listorna och inställningarna går förlorade.</translation>
    </message>
    <message>
        <source>No backup of the settings file could be made:
%1

Scribant goes on with the settings as they are.</source>
        <translation>Ingen säkerhetskopia av inställningsfilen kunde göras:
%1

Scribant fortsätter med inställningarna som de är.</translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be written:
%2

Scribant starts with the settings in it, but they cannot be saved: changes to the lists and settings are lost when it closes, unless File, &quot;Import/Export settings...&quot; writes them to a file of your choice.</source>
        <translation>Det går inte att skriva i inställningsmappen &quot;%1&quot;:
%2

Scribant startar med inställningarna i den, men de kan inte sparas: ändringar av listorna och inställningarna går förlorade när programmet stängs, om inte Arkiv, &quot;Importera/exportera inställningar...&quot; skriver dem till en fil du väljer.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant is kept in the folder &quot;%1&quot;.</source>
        <translation>Text som inte sparats när en utloggning eller en avstängning avslutar Scribant behålls i mappen &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>My name is Rolo Quenby, your interpreter.

If this text is not well readable, please tell me so.</source>
        <translation>Jag heter Rolo Quenby och är din skrivtolk.

Säg till om den här texten inte är lätt att läsa.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Your work has not been saved! Sure you want to start with an empty document?</source>
        <translation>Ditt arbete har inte sparats! Vill du verkligen börja med ett tomt dokument?</translation>
    </message>
    <message>
        <source>Your work has not been saved!

Do you want to save the changes?</source>
        <translation>Ditt arbete har inte sparats!

Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Öppna textfil</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.* *)</source>
        <translation>Textfiler (*.txt);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Spara filen som</translation>
    </message>
    <message>
        <source>Text files (*.txt);;Open Office Document files (*.odt);;Portable Document Format files (*.pdf);;All files (*.* *)</source>
        <translation>Textfiler (*.txt);;OpenDocument-text (*.odt);;PDF-filer (*.pdf);;Alla filer (*.* *)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;:
%2.</source>
        <translation>Kan inte läsa filen &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;:
%2.</source>
        <translation>Kan inte skriva filen &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scribant is already active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Check the taskbar or find it by pressing ALT+TAB.</source>
        <translation>&lt;b&gt;Scribant är redan igång!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Titta i aktivitetsfältet eller hitta programmet med ALT+TAB.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The program Surtitra Reporter is active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;You cannot run Scribant and Surtitra Reporter at the same time.</source>
        <translation>&lt;b&gt;Programmet Surtitra Reporter är igång!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scribant och Surtitra Reporter kan inte köras samtidigt.</translation>
    </message>
    <message>
        <source>Scribant message</source>
        <translation>Meddelande från Scribant</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Filen &quot;%1&quot; finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Unable to save pdf file.</source>
        <translation>Kan inte spara pdf-filen.</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Förkortning</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Detta är inte en vanlig fil</translation>
    </message>
    <message>
        <source>No temporary file can be created in the folder &quot;%1&quot; (%2), so the file was left as it was</source>
        <translation>Det gick inte att skapa en tillfällig fil i mappen &quot;%1&quot; (%2), så filen lämnades orörd</translation>
    </message>
    <message>
        <source>File created</source>
        <translation>Filen skapades</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsgränsen överskreds</translation>
    </message>
    <message>
        <source>Unknown request type</source>
        <translation>Okänd typ av begäran</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Filen är större än %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not read: %2</source>
        <translation>Filen &quot;%1&quot; lästes inte: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so it was not overwritten</source>
        <translation>Inställningsfilen &quot;%1&quot; kunde inte läsas och skrevs därför inte över</translation>
    </message>
    <message>
        <source>Reply too large</source>
        <translation>Svaret är för stort</translation>
    </message>
    <message>
        <source>Hardcopy of:</source>
        <translation>Utskrift av:</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Förinställningar:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Förinställning:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Filen hittades inte: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1: %2</source>
        <translation>Kan inte läsa filen: %1: %2</translation>
    </message>
    <message>
        <source>Invalid Unicode text in file: %1</source>
        <translation>Ogiltig Unicode-text i filen: %1</translation>
    </message>
    <message>
        <source>QJson: %1</source>
        <translation>Ogiltig JSON: %1</translation>
    </message>
    <message>
        <source>QJson: the file does not hold a JSON object</source>
        <translation>Ogiltig JSON: filen innehåller inget JSON-objekt</translation>
    </message>
    <message>
        <source>The unreadable settings file could not be kept aside, so it was not overwritten: %1</source>
        <translation>Den oläsbara inställningsfilen kunde inte sparas undan och skrevs därför inte över: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1: %2</source>
        <translation>Kan inte skriva filen: %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Kan inte kopiera %1 till %2: %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scribant cannot start.&lt;/b&gt;&lt;br&gt;&lt;br&gt;It found no place for the lock that keeps a second copy from running:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Scribant kan inte starta.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Det fanns ingen plats för låset som hindrar att en andra kopia körs:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This is not a text file in UTF-8, UTF-16 or UTF-32</source>
        <translation>Det här är ingen textfil i UTF-8, UTF-16 eller UTF-32</translation>
    </message>
    <message>
        <source>Some characters of the file &quot;%1&quot; could not be read and were replaced.
Save will ask for a new name, so that this file stays as it is.</source>
        <translation>Vissa tecken i filen &quot;%1&quot; kunde inte läsas och ersattes.
Spara frågar efter ett nytt namn, så att den här filen förblir som den är.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a device or another special file), so nothing was written to it</source>
        <translation>Detta är inte en vanlig fil (det är en mapp, en enhet eller en annan specialfil), så ingenting skrevs till den</translation>
    </message>
    <message>
        <source>It was not read at start, so it was not written over</source>
        <translation>Den lästes inte vid start, så den skrevs inte över</translation>
    </message>
    <message>
        <source>QJson: the values are nested more than %1 levels deep</source>
        <translation>Ogiltig JSON: värdena är nästlade mer än %1 nivåer djupt</translation>
    </message>
    <message>
        <source>The file holds more than %1 values (list entries and settings)</source>
        <translation>Filen innehåller mer än %1 värden (listposter och inställningar)</translation>
    </message>
    <message>
        <source>Written, the settings would take more than %1 or hold more than %2 values (list entries and settings), more than Scribant reads at start, so the file &quot;%3&quot; was left as it was</source>
        <translation>Sparade skulle inställningarna ta mer än %1 eller innehålla mer än %2 värden (listposter och inställningar), mer än Scribant läser vid start, så filen &quot;%3&quot; lämnades orörd</translation>
    </message>
    <message>
        <source>It cannot be handed to the INI reader (is /proc mounted?)</source>
        <translation>Den kan inte lämnas till INI-läsaren (är /proc monterat?)</translation>
    </message>
    <message>
        <source>No working copy can be made in the folder &quot;%1&quot; (%2)</source>
        <translation>Det gick inte att skapa en arbetskopia i mappen &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Its working copy in the folder &quot;%1&quot; could not be written (is the disk full?)</source>
        <translation>Arbetskopian i mappen &quot;%1&quot; kunde inte skrivas (är disken full?)</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;…</source>
        <translation>Sparar &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;: %2 of %3 pages written</source>
        <translation>Sparar &quot;%1&quot;: %2 av %3 sidor skrivna</translation>
    </message>
    <message>
        <source>The text is still being saved to &quot;%1&quot;.
Try again when the save is done.</source>
        <translation>Texten sparas fortfarande till &quot;%1&quot;.
Försök igen när sparandet är klart.</translation>
    </message>
    <message>
        <source>OpenDocument text cannot hold these characters of the text: %1.
They would be left out of &quot;%2&quot;; a text file (.txt) keeps them.

Save without them?</source>
        <translation>OpenDocument-text kan inte innehålla dessa tecken i texten: %1.
De skulle utelämnas ur &quot;%2&quot;; en textfil (.txt) behåller dem.

Spara utan dem?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which cannot be reached (%3)</source>
        <translation>&quot;%1&quot; är en länk till &quot;%2&quot;, som inte kan nås (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which is not a folder</source>
        <translation>&quot;%1&quot; är en länk till &quot;%2&quot;, som inte är en mapp</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; är ingen mapp</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME is an absolute path, and the user database names no home folder for this user</source>
        <translation>Varken XDG_CONFIG_HOME eller HOME är en absolut sökväg, och användardatabasen anger ingen hemmapp för den här användaren</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to another user and lies in a folder that anybody may write to, so it is not followed and nothing was written</source>
        <translation>Länken &quot;%1&quot; tillhör en annan användare och ligger i en mapp som alla får skriva i, så den följs inte och ingenting skrevs</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; now belongs to you: its owner could not be kept. Its group and the users and groups its access list names keep their rights.</source>
        <translation>Filen &quot;%1&quot; tillhör nu dig: dess ägare kunde inte behållas. Dess grupp och de användare och grupper som dess åtkomstlista nämner behåller sina rättigheter.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; now belongs to you and your group: its owner and group could not be kept, so its former group has no rights to it any more. The users and groups its access list names keep theirs.</source>
        <translation>Filen &quot;%1&quot; tillhör nu dig och din grupp: dess ägare och grupp kunde inte behållas, så dess tidigare grupp har inte längre några rättigheter till den. De användare och grupper som dess åtkomstlista nämner behåller sina.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <translation>något annat med det namnet finns där</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
</context>
</TS>
