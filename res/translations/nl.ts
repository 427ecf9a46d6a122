<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Scribant</source>
        <translation>Over Scribant</translation>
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
&lt;p style=&quot;font-size:10pt;&quot;&gt;Gebruiksvriendelijk transcriptieprogramma voor LIVE-situaties. Informatie over het Karnodex-toetsenbord en zijn toepassingen vindt u op &lt;a href=&quot;[website]&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;[websitename]&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Met dank aan:&lt;br /&gt;De Qt-toolkit: https://www.qt.io&lt;br /&gt;De GNU Compiler Collection: https://gcc.gnu.org&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Copyright © 2012-2026 het Scribant-team. Alle rechten voorbehouden.&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;Dit programma wordt geleverd ZOALS HET IS, ZONDER ENIGE GARANTIE.&lt;/p&gt;
&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check for new version online</source>
        <translation>Online op een nieuwe versie controleren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>This build does not check for updates.</source>
        <translation>Deze versie controleert niet op updates.</translation>
    </message>
</context>
<context>
    <name>CAddShortformDialog</name>
    <message>
        <source>Add abbreviation</source>
        <translation>Afkorting toevoegen</translation>
    </message>
    <message>
        <source>&amp;Abbreviation:</source>
        <translation>Af&amp;korting:</translation>
    </message>
    <message>
        <source>(white spaces are allowed)</source>
        <translation>(spaties zijn toegestaan)</translation>
    </message>
    <message>
        <source>Warning: uppercase letter detected</source>
        <translation>Let op: hoofdletter gevonden</translation>
    </message>
    <message>
        <source>&amp;Full text:</source>
        <translation>&amp;Volledige tekst:</translation>
    </message>
    <message>
        <source>Get one more word
Shortcut: cursor up</source>
        <translation>Eén woord meer ophalen
Sneltoets: pijl-omhoog</translation>
    </message>
    <message>
        <source>+1 word</source>
        <translation>+1 woord</translation>
    </message>
    <message>
        <source>Get one less word
Shortcut: cursor down</source>
        <translation>Eén woord minder ophalen
Sneltoets: pijl-omlaag</translation>
    </message>
    <message>
        <source>-1 word</source>
        <translation>-1 woord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Add to &amp;shortforms</source>
        <translation>Aan a&amp;fkortingenlijst toevoegen</translation>
    </message>
    <message>
        <source>Add to a&amp;uto correction</source>
        <translation>Aan a&amp;utocorrectielijst toevoegen</translation>
    </message>
    <message>
        <source>Insert &amp;special symbol...</source>
        <translation>&amp;Speciaal teken invoegen...</translation>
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
        <translation>Aan &amp;sprekerslijst toevoegen</translation>
    </message>
</context>
<context>
    <name>CAppearanceSettingsWidget</name>
    <message>
        <source>Shortcut: Ctrl+&apos;-&apos; / Ctrl+&apos;+&apos;</source>
        <translation>Sneltoets: Ctrl+&apos;-&apos; / Ctrl+&apos;+&apos;</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Text color:</source>
        <translation>Te&amp;kstkleur:</translation>
    </message>
    <message>
        <source>Move your mouse pointer outside the text area!</source>
        <translation>Beweeg de muisaanwijzer buiten het tekstvlak!</translation>
    </message>
    <message>
        <source>Hide &amp;scrollbar always</source>
        <translation>&amp;Schuifbalk altijd verbergen</translation>
    </message>
    <message>
        <source>F&amp;ont size:</source>
        <translation>&amp;Lettergrootte:</translation>
    </message>
    <message>
        <source>Ba&amp;ckground:</source>
        <translation>&amp;Achtergrond:</translation>
    </message>
    <message>
        <source>A&amp;uto hide border</source>
        <translation>&amp;Rand automatisch verbergen</translation>
    </message>
</context>
<context>
    <name>CAutoCorrectWidget</name>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>List with shortform presets. Typically one for each individual client or occasion.</source>
        <translation>Lijst met voorinstellingen voor afkortingen. Meestal één per klant of gelegenheid.</translation>
    </message>
    <message>
        <source>Create/delete/print a preset list.</source>
        <translation>Een lijst maken, verwijderen of afdrukken.</translation>
    </message>
    <message>
        <source>Type the abbreviation here
(white spaces are allowed)</source>
        <translation>Typ hier de afkorting
(spaties zijn toegestaan)</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Type the full text here</source>
        <translation>Typ hier de volledige tekst</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Vervang:</translation>
    </message>
    <message>
        <source>Type the false here</source>
        <translation>Typ hier de foute tekst</translation>
    </message>
    <message>
        <source>False text</source>
        <translation>Foute tekst</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>Door:</translation>
    </message>
    <message>
        <source>Type the corrected text here</source>
        <translation>Typ hier de verbeterde tekst</translation>
    </message>
    <message>
        <source>Corrected text</source>
        <translation>Verbeterde tekst</translation>
    </message>
    <message>
        <source>&amp;Create &amp;&amp; duplicate</source>
        <translation>&amp;Maken &amp;&amp; kopiëren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Insert &amp;special symbol...</source>
        <translation>&amp;Speciaal teken invoegen...</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Meeting:</source>
        <translation>Vergadering:</translation>
    </message>
    <message>
        <source>Specify name for new shortform list</source>
        <translation>Geef een naam op voor de nieuwe afkortingenlijst</translation>
    </message>
    <message>
        <source>Create duplicate from list &apos;%1&apos;.</source>
        <translation>Kopie maken van lijst &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Please enter a name for the new list.</source>
        <translation>Geef een naam op voor de nieuwe lijst.</translation>
    </message>
    <message>
        <source>A list named &apos;%1&apos; exists already.
Please choose another name.</source>
        <translation>Er bestaat al een lijst met de naam &apos;%1&apos;.
Kies een andere naam.</translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be created.</source>
        <translation>De lijst &apos;%1&apos; kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Remove shortform list</source>
        <translation>Afkortingenlijst verwijderen</translation>
    </message>
    <message>
        <source>Are you sure to remove the shortform list &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u de afkortingenlijst &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Managing shortforms is easy:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 To define a new shortform, double click &quot;New...&quot; and fill in the abbreviation + hit ENTER.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s text, double click the text, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s abbreviation, double click the abbreviation, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To remove a shortform, double click the abbreviation field, clear it + hit ENTER.&lt;br&gt;&lt;br&gt;&lt;b&gt;You can also add a new shortform quickly while typing:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Hit the F9 function key, fill in the abbreviation + hit TAB.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;TIP: Try a right-click on the textinput field to insert special symbol.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Afkortingen beheren is eenvoudig:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Voor een nieuwe afkorting dubbelklikt u op &quot;Nieuw...&quot;, vult u de afkorting in en drukt u op ENTER.&lt;br&gt;Vul daarna het tekstveld in en druk op ENTER.&lt;br&gt;&lt;br&gt;%1 Om de tekst van een afkorting te wijzigen, dubbelklikt u op de tekst, past u hem aan en drukt u op ENTER.&lt;br&gt;&lt;br&gt;%1 Om een afkorting zelf te wijzigen, dubbelklikt u op de afkorting, past u haar aan en drukt u op ENTER.&lt;br&gt;&lt;br&gt;%1 Om een afkorting te verwijderen, dubbelklikt u op het afkortingsveld, maakt u het leeg en drukt u op ENTER.&lt;br&gt;&lt;br&gt;&lt;b&gt;U kunt tijdens het typen ook snel een afkorting toevoegen:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Druk op functietoets F9, vul de afkorting in en druk op TAB.&lt;br&gt;Vul daarna het tekstveld in en druk op ENTER.&lt;br&gt;&lt;br&gt;TIP: klik met de rechtermuisknop in het invoerveld om een speciaal teken in te voegen.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Surtitra</source>
        <translation>Surtitra</translation>
    </message>
    <message>
        <source>Print out an overview of shortforms</source>
        <translation>Overzicht van afkortingen afdrukken</translation>
    </message>
    <message>
        <source>Sure you want to print an overview of the active list: %1 ?
</source>
        <translation>Weet u zeker dat u een overzicht van de actieve lijst wilt afdrukken: %1?
</translation>
    </message>
    <message>
        <source>Do you want to print an overview of ALL %1 lists together?
  - %2

Choose No to only print the active list: %3
Choose Cancel to cancel.</source>
        <translation>Wilt u een overzicht van ALLE %1 lijsten samen afdrukken?
  - %2

Kies Nee om alleen de actieve lijst af te drukken: %3
Kies Annuleren om te annuleren.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
</context>
<context>
    <name>CEnterNameDialog</name>
    <message>
        <source>Preset name</source>
        <translation>Naam van de voorinstelling</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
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
        <translation>Kan de versie-informatie niet ophalen (bestand is beschadigd)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (no Internet)</source>
        <translation>Kan de versie-informatie niet ophalen (geen internetverbinding)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (file not found)</source>
        <translation>Kan de versie-informatie niet ophalen (bestand niet gevonden)</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (code %1)</source>
        <translation>Kan de versie-informatie niet ophalen (code %1)</translation>
    </message>
    <message>
        <source>Cannot verify version (other platform)</source>
        <translation>Kan de versie niet controleren (ander platform)</translation>
    </message>
    <message>
        <source>A new version (%1) is available on the web!</source>
        <translation>Er is een nieuwe versie (%1) beschikbaar op internet!</translation>
    </message>
    <message>
        <source>Your %1 version is up-to-date.</source>
        <translation>Uw versie van %1 is actueel.</translation>
    </message>
    <message>
        <source>A new version (%1) is available on the web!
This is based on information retrieved %2 days ago.</source>
        <translation>Er is een nieuwe versie (%1) beschikbaar op internet!
Dit is gebaseerd op informatie van %2 dagen geleden.</translation>
    </message>
    <message>
        <source>Your %1 version seems up-to-date.
This is based on information retrieved %2 days ago.</source>
        <translation>Uw versie van %1 lijkt actueel.
Dit is gebaseerd op informatie van %2 dagen geleden.</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It has been %2 days ago your version was verified.
</source>
        <translation>Uw versie van %1 is mogelijk verouderd!
Uw versie is %2 dagen geleden voor het laatst gecontroleerd.
</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It has been %2 days since the previous test, but somehow we never succeeded verification.
</source>
        <translation>Uw versie van %1 is mogelijk verouderd!
De vorige controle was %2 dagen geleden, maar de versie kon nog nooit worden gecontroleerd.
</translation>
    </message>
    <message>
        <source>Your %1 version may be out of date!
It could not be verified yet.
</source>
        <translation>Uw versie van %1 is mogelijk verouderd!
De versie kon nog niet worden gecontroleerd.
</translation>
    </message>
    <message>
        <source>Downloading version information...</source>
        <translation>Versie-informatie downloaden...</translation>
    </message>
    <message>
        <source>Cannot retrieve version information (the server answered with a redirect that is not followed)</source>
        <translation>Kan de versie-informatie niet ophalen (de server antwoordde met een doorverwijzing die niet wordt gevolgd)</translation>
    </message>
</context>
<context>
    <name>CHttpUpdateCheckerDialog</name>
    <message>
        <source>Checking %1 version</source>
        <translation>Versie van %1 controleren</translation>
    </message>
    <message>
        <source>What&apos;s new in %1</source>
        <translation>Wat is er nieuw in %1</translation>
    </message>
</context>
<context>
    <name>CHttpUpdateCheckerWidget</name>
    <message>
        <source>Checking the web for a new version...</source>
        <translation>Op internet naar een nieuwe versie zoeken...</translation>
    </message>
    <message>
        <source>&amp;Check again now!</source>
        <translation>&amp;Nu opnieuw controleren!</translation>
    </message>
    <message>
        <source>&amp;Another time</source>
        <translation>&amp;Een andere keer</translation>
    </message>
    <message>
        <source>Check another time, only if I have &amp;Internet access</source>
        <translation>Een andere keer controleren, alleen als ik &amp;internettoegang heb</translation>
    </message>
    <message>
        <source>Show me what&apos;s &amp;new!</source>
        <translation>Laat zien wat er &amp;nieuw is!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Please &amp;don&apos;t remind me about this for the next %1 days</source>
        <translation>&amp;Herinner me hier de komende %1 dagen niet meer aan</translation>
    </message>
    <message>
        <source>Check in %1 days</source>
        <translation>Over %1 dagen controleren</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Please connect to the Internet now and click &apos;Check again now!&apos; to be absolutely sure you are using the last version.</source>
        <translation>&lt;br&gt;&lt;br&gt;Maak nu verbinding met internet en klik op &apos;Nu opnieuw controleren!&apos; om zeker te weten dat u de nieuwste versie gebruikt.</translation>
    </message>
    <message>
        <source>We were unable to check the web for a new version of %1. </source>
        <translation>We konden op internet niet controleren of er een nieuwe versie van %1 is. </translation>
    </message>
    <message>
        <source>We were unable to check the web for a new version of %1 for %2 days. </source>
        <translation>We konden al %2 dagen op internet niet controleren of er een nieuwe versie van %1 is. </translation>
    </message>
    <message>
        <source>We are contineously working on this software, so we strongly advice to keep your software up-to-date.
If you have Internet access you can check for updates now. Click &apos;Another time&apos; to cancel.</source>
        <translation>We werken voortdurend aan deze software en raden u daarom sterk aan uw software actueel te houden.
Als u internettoegang hebt, kunt u nu op updates controleren. Klik op &apos;Een andere keer&apos; om te annuleren.</translation>
    </message>
    <message>
        <source>Please visit our download page at &lt;a href=&apos;%1&apos;&gt;&lt;span style=&apos;text-decoration: underline; color:%3;&apos;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Bezoek onze downloadpagina op &lt;a href=&apos;%1&apos;&gt;&lt;span style=&apos;text-decoration: underline; color:%3;&apos;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Wat is er nieuw in versie %1</translation>
    </message>
</context>
<context>
    <name>CImportExportPresetsDialog</name>
    <message>
        <source>Import / Export settings</source>
        <translation>Instellingen importeren / exporteren</translation>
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
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Scribant</source>
        <translation>Scribant</translation>
    </message>
    <message>
        <source>Export my shortforms
and appearance settings
to another computer</source>
        <translation>Mijn afkortingen en
weergave-instellingen
exporteren naar een
andere computer</translation>
    </message>
    <message>
        <source>Export to Scribant settings file</source>
        <translation>Naar een Scribant-instellingenbestand exporteren</translation>
    </message>
    <message>
        <source>Import my shortforms
and appearance settings
from another computer</source>
        <translation>Mijn afkortingen en
weergave-instellingen
importeren van een
andere computer</translation>
    </message>
    <message>
        <source>Import from exported Scribant file</source>
        <translation>Uit een geëxporteerd Scribant-bestand importeren</translation>
    </message>
    <message>
        <source>Microsoft Word</source>
        <translation>Microsoft Word</translation>
    </message>
    <message>
        <source>Word is not found on this computer. However, you can browse and import from an .acl file yourself.</source>
        <translation>Word is niet gevonden op deze computer. U kunt wel zelf een .acl-bestand opzoeken en daaruit importeren.</translation>
    </message>
    <message>
        <source>Word is often used by reporters because of the auto-correction system. Usually there is just one list, unless with some dedicated software, multiple lists exist and can be pre-selected &quot;per situation&quot;.

You can import the auto-correction list and indicate per word if it concerns a regular shortform/auto-correction, or a shortform for a certain situation.</source>
        <translation>Word wordt vaak door schrijftolken gebruikt vanwege de autocorrectie. Meestal is er maar één lijst, tenzij er met speciale software meerdere lijsten zijn die &quot;per situatie&quot; vooraf kunnen worden gekozen.

U kunt de autocorrectielijst importeren en per woord aangeven of het om een gewone afkorting/autocorrectie gaat, of om een afkorting voor een bepaalde situatie.</translation>
    </message>
    <message>
        <source>Importing from Word is not supported yet :-(</source>
        <translation>Importeren uit Word wordt nog niet ondersteund :-(</translation>
    </message>
    <message>
        <source>Import auto-correction list
from Microsoft Word</source>
        <translation>Autocorrectielijst importeren
uit Microsoft Word</translation>
    </message>
    <message>
        <source>Import auto-corrections from Word</source>
        <translation>Autocorrecties uit Word importeren</translation>
    </message>
    <message>
        <source>ProType</source>
        <translation>ProType</translation>
    </message>
    <message>
        <source>ProType is not found on this computer. Hence there is nothing to import.</source>
        <translation>ProType is niet gevonden op deze computer. Er valt dus niets te importeren.</translation>
    </message>
    <message>
        <source>ProType is a rather outdated application for speech-to-text reporters, mostly used in Scandinavian countries. It is however still used because many users have defined extensive wordlists in ProType.

Scribant is able to import all wordlists keeping the lists separated &quot;per situation&quot;. You should decide from which user you want to import the wordlists, as Scribant does not (yet) support multiple users.</source>
        <translation>ProType is een vrij verouderd programma voor schrijftolken, dat vooral in de Scandinavische landen wordt gebruikt. Het wordt echter nog steeds gebruikt, omdat veel gebruikers er uitgebreide woordenlijsten in hebben aangelegd.

Scribant kan alle woordenlijsten importeren en houdt de lijsten daarbij &quot;per situatie&quot; gescheiden. Kies van welke gebruiker u de woordenlijsten wilt importeren, want Scribant ondersteunt (nog) geen meerdere gebruikers.</translation>
    </message>
    <message>
        <source>Importing from ProType is not supported yet :-(</source>
        <translation>Importeren uit ProType wordt nog niet ondersteund :-(</translation>
    </message>
    <message>
        <source>Import abbreviation lists
from ProType</source>
        <translation>Afkortingenlijsten
importeren uit ProType</translation>
    </message>
    <message>
        <source>Import abbreviations from ProType</source>
        <translation>Afkortingen uit ProType importeren</translation>
    </message>
    <message>
        <source>Speedtext</source>
        <translation>Speedtext</translation>
    </message>
    <message>
        <source>Import abbreviation lists from Speedtext abb file</source>
        <translation>Afkortingenlijsten importeren uit een .abb-bestand van Speedtext</translation>
    </message>
    <message>
        <source>Note-Ed</source>
        <translation>Note-Ed</translation>
    </message>
    <message>
        <source>Import abbreviation lists from Note-Ed abb file</source>
        <translation>Afkortingenlijsten importeren uit een .abb-bestand van Note-Ed</translation>
    </message>
    <message>
        <source>Exporting all settings to a file...</source>
        <translation>Alle instellingen naar een bestand exporteren...</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>&amp;Export now</source>
        <translation>Nu &amp;exporteren</translation>
    </message>
    <message>
        <source>Importing settings from an exported file...</source>
        <translation>Instellingen uit een geëxporteerd bestand importeren...</translation>
    </message>
    <message>
        <source>&amp;Import now</source>
        <translation>Nu &amp;importeren</translation>
    </message>
    <message>
        <source>Select what settings to import</source>
        <translation>Kies welke instellingen u wilt importeren</translation>
    </message>
    <message>
        <source>Shortforms list</source>
        <translation>Afkortingenlijst</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Autocorrect list</source>
        <translation>Autocorrectielijst</translation>
    </message>
    <message>
        <source>Speakers list</source>
        <translation>Sprekerslijst</translation>
    </message>
    <message>
        <source>&amp;Import selected items</source>
        <translation>Geselecteerde onderdelen &amp;importeren</translation>
    </message>
    <message>
        <source>Importing auto-correction list from Microsoft Word</source>
        <translation>Autocorrectielijst importeren uit Microsoft Word</translation>
    </message>
    <message>
        <source>Microsoft Word has an auto-correction list per language. An auto-correction list is stored in an .acl file.
Some reporters know where these files are stored on the computer, and so below there are two options:
1) Choose an auto-correction lists that was found on your computer.
2) Locate and load the file manually.</source>
        <translation>Microsoft Word heeft per taal een autocorrectielijst. Een autocorrectielijst wordt opgeslagen in een .acl-bestand.
Sommige schrijftolken weten waar deze bestanden op de computer staan; daarom zijn er hieronder twee mogelijkheden:
1) Kies een autocorrectielijst die op uw computer is gevonden.
2) Zoek het bestand zelf op en laad het.</translation>
    </message>
    <message>
        <source>Import from one of these found lists</source>
        <translation>Importeren uit een van deze gevonden lijsten</translation>
    </message>
    <message>
        <source>Choose the auto-correction containing your abbreviations, and click &quot;Next step&quot;.</source>
        <translation>Kies de autocorrectielijst met uw afkortingen en klik op &quot;Volgende stap&quot;.</translation>
    </message>
    <message>
        <source>Could not find the Microsoft Office folder that contains the auto-correction lists.

You must specify the location of the file yourself below, and click &quot;Next step&quot;.</source>
        <translation>De Microsoft Office-map met de autocorrectielijsten is niet gevonden.

Geef hieronder zelf de locatie van het bestand op en klik op &quot;Volgende stap&quot;.</translation>
    </message>
    <message>
        <source>Load an .acl file myself</source>
        <translation>Zelf een .acl-bestand laden</translation>
    </message>
    <message>
        <source>.acl file name:</source>
        <translation>.acl-bestandsnaam:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Volgende stap</translation>
    </message>
    <message>
        <source>The auto-correction list contain both shortforms, auto-corrections and perhaps abbreviations for speakers/people.
Below you can specify where an abbreviation must be stored. On each click on an &quot;Add to ...&quot; button, the next item will be selected.</source>
        <translation>De autocorrectielijst bevat zowel afkortingen als autocorrecties, en misschien ook afkortingen voor sprekers/personen.
Hieronder kunt u aangeven waar een afkorting moet worden opgeslagen. Na elke klik op een knop &quot;Aan ... toevoegen&quot; wordt het volgende item geselecteerd.</translation>
    </message>
    <message>
        <source>TIP: If the list is very long, you can partially import the abbreviations and remember where you stopped. The abbreviations are sorted alphabeticatally, so it&apos;s easy to continue the import at a later time.</source>
        <translation>TIP: als de lijst erg lang is, kunt u de afkortingen in delen importeren en onthouden waar u bent gestopt. De afkortingen zijn alfabetisch gesorteerd, zodat u het importeren later eenvoudig kunt voortzetten.</translation>
    </message>
    <message>
        <source>Add to shortform list</source>
        <translation>Aan afkortingenlijst toevoegen</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Add to auto-correction list</source>
        <translation>Aan autocorrectielijst toevoegen</translation>
    </message>
    <message>
        <source>Add to speaker list</source>
        <translation>Aan sprekerslijst toevoegen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Importing wordlists from ProType</source>
        <translation>Woordenlijsten importeren uit ProType</translation>
    </message>
    <message>
        <source>ProType allows multiple users to manage their own private wordlists. Scribant doesn&apos;t and therefor you need to choose from whom you want to import the wordlists.

Per user there is always one &quot;Standard&quot; list and one or more User lists. The Standard list is treated as the auto-correction list in Scribant. The User lists are treated as the shortform lists in Scribant. You decide per list where the abbreviations are stored and if a new list (situation) should be created.</source>
        <translation>In ProType kunnen meerdere gebruikers elk hun eigen woordenlijsten beheren. Scribant kan dat niet; daarom moet u kiezen van wie u de woordenlijsten wilt importeren.

Per gebruiker is er altijd één lijst &quot;Standard&quot; en een of meer gebruikerslijsten. De lijst Standard wordt in Scribant als autocorrectielijst behandeld. De gebruikerslijsten worden in Scribant als afkortingenlijsten behandeld. U bepaalt per lijst waar de afkortingen worden opgeslagen en of er een nieuwe lijst (situatie) moet worden gemaakt.</translation>
    </message>
    <message>
        <source>1: Select ProType user</source>
        <translation>1: ProType-gebruiker kiezen</translation>
    </message>
    <message>
        <source>ProType user:</source>
        <translation>ProType-gebruiker:</translation>
    </message>
    <message>
        <source>Select + Next step</source>
        <translation>Kiezen + volgende stap</translation>
    </message>
    <message>
        <source>2: Destination for Standard wordlist</source>
        <translation>2: Bestemming voor de woordenlijst Standard</translation>
    </message>
    <message>
        <source>First, the &quot;Standard&quot; list is imported. Below you select a destination list, or specify the name for a new auto-correct list. 
Then hit the Import button which you bring you to the next step of the import process, or hit Cancel to abort.</source>
        <translation>Eerst wordt de lijst &quot;Standard&quot; geïmporteerd. Kies hieronder een bestemmingslijst, of geef de naam op voor een nieuwe autocorrectielijst.
Klik daarna op de knop Importeren, waarmee u naar de volgende stap van het importeren gaat, of klik op Annuleren om af te breken.</translation>
    </message>
    <message>
        <source>View standard wordlist</source>
        <translation>Woordenlijst Standard bekijken</translation>
    </message>
    <message>
        <source>Existing auto-correction lists:</source>
        <translation>Bestaande autocorrectielijsten:</translation>
    </message>
    <message>
        <source>Append wordlist to selected list</source>
        <translation>Woordenlijst aan geselecteerde lijst toevoegen</translation>
    </message>
    <message>
        <source>Overwrite selected list with wordlist</source>
        <translation>Geselecteerde lijst door woordenlijst vervangen</translation>
    </message>
    <message>
        <source>Store wordlist in new list:</source>
        <translation>Woordenlijst in nieuwe lijst opslaan:</translation>
    </message>
    <message>
        <source>New list name:</source>
        <translation>Naam nieuwe lijst:</translation>
    </message>
    <message>
        <source>Import + Next step</source>
        <translation>Importeren + volgende stap</translation>
    </message>
    <message>
        <source>Next step without import</source>
        <translation>Volgende stap zonder importeren</translation>
    </message>
    <message>
        <source>3: Destination for &quot;situation&quot; wordlists</source>
        <translation>3: Bestemming voor &quot;situatie&quot;-woordenlijsten</translation>
    </message>
    <message>
        <source>Found &quot;situation&quot; lists in ProType:</source>
        <translation>Gevonden &quot;situatie&quot;-lijsten in ProType:</translation>
    </message>
    <message>
        <source>On the left you select the list you want to import. Then below you select a destination list, or specify the name for a new shortform list.
Then hit the Import button. The next list to import is automatically selected to speed up the import process.
Hit Done when you imported all lists, or Cancel to abort.</source>
        <translation>Kies links de lijst die u wilt importeren. Kies daarna hieronder een bestemmingslijst, of geef de naam op voor een nieuwe afkortingenlijst.
Klik dan op de knop Importeren. De volgende lijst wordt automatisch geselecteerd, zodat het importeren sneller gaat.
Klik op Klaar als u alle lijsten hebt geïmporteerd, of op Annuleren om af te breken.</translation>
    </message>
    <message>
        <source>View wordlist</source>
        <translation>Woordenlijst bekijken</translation>
    </message>
    <message>
        <source>Existing shortform lists:</source>
        <translation>Bestaande afkortingenlijsten:</translation>
    </message>
    <message>
        <source>Import + next list</source>
        <translation>Importeren + volgende lijst</translation>
    </message>
    <message>
        <source>List inspector</source>
        <translation>Inhoud van de lijst</translation>
    </message>
    <message>
        <source>-- list name --</source>
        <translation>-- lijstnaam --</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Importing wordlist from Speedtext</source>
        <translation>Woordenlijst importeren uit Speedtext</translation>
    </message>
    <message>
        <source>Specify the .abb file name</source>
        <translation>Geef de naam van het .abb-bestand op</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Importing wordlist from Note-Ed</source>
        <translation>Woordenlijst importeren uit Note-Ed</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Karnodex settings files (*.json);;All files (*.* *)</source>
        <translation>Karnodex-instellingenbestanden (*.json);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Save settings file as</source>
        <translation>Instellingenbestand opslaan als</translation>
    </message>
    <message>
        <source>Problem exporting file</source>
        <translation>Probleem bij het exporteren van het bestand</translation>
    </message>
    <message>
        <source>Unable to write to the specified file! Please check if the destination-folder exists.</source>
        <translation>Kan niet naar het opgegeven bestand schrijven! Controleer of de doelmap bestaat.</translation>
    </message>
    <message>
        <source>Select earlier exported settings file</source>
        <translation>Eerder geëxporteerd instellingenbestand kiezen</translation>
    </message>
    <message>
        <source>Problem loading file</source>
        <translation>Probleem bij het laden van het bestand</translation>
    </message>
    <message>
        <source>Unable to read the specified file! Please check if the file exists and it is a genuine exported file.</source>
        <translation>Kan het opgegeven bestand niet lezen! Controleer of het bestand bestaat en echt een geëxporteerd bestand is.</translation>
    </message>
    <message>
        <source>Specify name for new shortform list</source>
        <translation>Geef een naam op voor de nieuwe afkortingenlijst</translation>
    </message>
    <message>
        <source>Specify name for new auto-correction list</source>
        <translation>Geef een naam op voor de nieuwe autocorrectielijst</translation>
    </message>
    <message>
        <source>Specify name for new speaker list</source>
        <translation>Geef een naam op voor de nieuwe sprekerslijst</translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>Locatie: </translation>
    </message>
    <message>
        <source>Open Ms Word auto-correction file</source>
        <translation>Ms Word-autocorrectiebestand openen</translation>
    </message>
    <message>
        <source>Ms Office acl files (*.acl);;All files (*.* *)</source>
        <translation>Ms Office-acl-bestanden (*.acl);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be found.</source>
        <translation>Het bestand &apos;%1&apos; kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Unable to read the file &apos;%1&apos;.
Probably it is not a valid .acl file.</source>
        <translation>Kan het bestand &apos;%1&apos; niet lezen.
Waarschijnlijk is het geen geldig .acl-bestand.</translation>
    </message>
    <message>
        <source>Please select a destination auto-correction list.</source>
        <translation>Kies een autocorrectielijst als bestemming.</translation>
    </message>
    <message>
        <source>Please specify a name for the new auto-correction list.</source>
        <translation>Geef een naam op voor de nieuwe autocorrectielijst.</translation>
    </message>
    <message>
        <source>Something went wrong during the import of the wordlist.</source>
        <translation>Er ging iets mis bij het importeren van de woordenlijst.</translation>
    </message>
    <message>
        <source>Something went wrong during the import of the Standard wordlist.</source>
        <translation>Er ging iets mis bij het importeren van de woordenlijst Standard.</translation>
    </message>
    <message>
        <source>Please select a destination shortform list.</source>
        <translation>Kies een afkortingenlijst als bestemming.</translation>
    </message>
    <message>
        <source>Please specify a name for the new shortform list.</source>
        <translation>Geef een naam op voor de nieuwe afkortingenlijst.</translation>
    </message>
    <message>
        <source>Select your Speedtext .abb file</source>
        <translation>Kies uw .abb-bestand van Speedtext</translation>
    </message>
    <message>
        <source>Speedtext abbreviation file(*.abb);;All files (*.* *)</source>
        <translation>Speedtext-afkortingenbestand (*.abb);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Select your Note-Ed .abb file</source>
        <translation>Kies uw .abb-bestand van Note-Ed</translation>
    </message>
    <message>
        <source>Note-Ed abbreviation file(*.abb);;All files (*.* *)</source>
        <translation>Note-Ed-afkortingenbestand (*.abb);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ongeldige naam</translation>
    </message>
    <message>
        <source>No users found!</source>
        <translation>Geen gebruikers gevonden!</translation>
    </message>
    <message>
        <source>No wordlist(s) found</source>
        <translation>Geen woordenlijst(en) gevonden</translation>
    </message>
    <message>
        <source>No additional wordlist(s) were found. This is not an error.

Click Done to finish the import process.</source>
        <translation>Er zijn geen andere woordenlijsten gevonden. Dit is geen fout.

Klik op Klaar om het importeren af te ronden.</translation>
    </message>
    <message>
        <source>Please select a &quot;situation&quot; wordlist.</source>
        <translation>Kies een &quot;situatie&quot;-woordenlijst.</translation>
    </message>
    <message>
        <source>Are you done?</source>
        <translation>Bent u klaar?</translation>
    </message>
    <message>
        <source>The last wordlist is imported. Did you import all lists you desired? Click Done when you are ready.</source>
        <translation>De laatste woordenlijst is geïmporteerd. Hebt u alle gewenste lijsten geïmporteerd? Klik op Klaar als u zover bent.</translation>
    </message>
    <message>
        <source>The specified file is not found.</source>
        <translation>Het opgegeven bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>Unable to read the file &apos;%1&apos;.
%2</source>
        <translation>Kan het bestand &apos;%1&apos; niet lezen.
%2</translation>
    </message>
    <message>
        <source>Standard wordlist content:</source>
        <translation>Inhoud van de woordenlijst Standard:</translation>
    </message>
    <message>
        <source>%1 wordlist content:</source>
        <translation>Inhoud van de woordenlijst %1:</translation>
    </message>
    <message>
        <source>Wordlist content:</source>
        <translation>Inhoud van de woordenlijst:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged list</source>
        <translation>Beschadigde lijst</translation>
    </message>
    <message>
        <source>The list holds bytes that are not valid text. These entries are affected and are left out:

%1</source>
        <translation>De lijst bevat bytes die geen geldige tekst zijn. Het gaat om deze items; ze worden weggelaten:

%1</translation>
    </message>
    <message>
        <source>Import the other entries without them?</source>
        <translation>De overige items zonder deze importeren?</translation>
    </message>
    <message>
        <source>Each chosen section replaces the same section of this computer as a whole: its lists, or its appearance configurations, that the file does not hold are gone afterwards. Sections not chosen stay as they are.</source>
        <translation>Elk gekozen onderdeel vervangt hetzelfde onderdeel op deze computer in zijn geheel: lijsten of weergave-instellingen daarvan die niet in het bestand staan, zijn daarna verdwenen. Onderdelen die niet gekozen zijn, blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>With this import the settings would take more than %1 or hold more than %2 values (list entries and settings), more than Scribant can save. Nothing was imported.</source>
        <translation>Met deze import zouden de instellingen meer dan %1 innemen of meer dan %2 waarden bevatten (lijstitems en instellingen), meer dan Scribant kan opslaan. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>(no abbreviation)</source>
        <translation>(geen afkorting)</translation>
    </message>
    <message>
        <source>These entries of the list are damaged (without an abbreviation, which can never expand, or with bytes that are not valid text) and are left out:

%1</source>
        <translation>Deze items van de lijst zijn beschadigd (zonder afkorting, die nooit kan worden uitgevouwen, of met bytes die geen geldige tekst zijn) en worden weggelaten:

%1</translation>
    </message>
    <message>
        <source>%1, kept: %2</source>
        <translation>%1, behouden: %2</translation>
    </message>
    <message>
        <source>These abbreviations stand more than once in the list; only the last text of each is kept:

%1</source>
        <translation>Deze afkortingen staan meer dan eens in de lijst; van elk wordt alleen de laatste tekst behouden:

%1</translation>
    </message>
    <message>
        <source>Repeated abbreviations</source>
        <translation>Herhaalde afkortingen</translation>
    </message>
    <message>
        <source>Import the list with these texts?</source>
        <translation>De lijst met deze teksten importeren?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would become &quot;%3&quot;</source>
        <translation>%1: &quot;%2&quot; zou &quot;%3&quot; worden</translation>
    </message>
    <message numerus="yes">
        <source>The list &quot;%1&quot; already holds %n of the imported abbreviations, with another text:

%2

Replace their texts with the imported ones, or keep the list&apos;s texts?</source>
        <translation>
            <numerusform>De lijst &quot;%1&quot; bevat al %n van de geïmporteerde afkortingen, met een andere tekst:

%2

De tekst vervangen door de geïmporteerde, of de tekst van de lijst behouden?</numerusform>
            <numerusform>De lijst &quot;%1&quot; bevat al %n van de geïmporteerde afkortingen, met een andere tekst:

%2

Hun teksten vervangen door de geïmporteerde, of de teksten van de lijst behouden?</numerusform>
        </translation>
    </message>
    <message>
        <source>The other entries are imported either way.</source>
        <translation>De andere items worden hoe dan ook geïmporteerd.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>&amp;Keep the list&apos;s</source>
        <translation>Die van de lijst &amp;behouden</translation>
    </message>
    <message>
        <source>Replace entries?</source>
        <translation>Items vervangen?</translation>
    </message>
</context>
<context>
    <name>CInsertSpecialSymbolsDialog</name>
    <message>
        <source>Insert special symbol</source>
        <translation>Speciaal teken invoegen</translation>
    </message>
    <message>
        <source>&amp;Symbol category:</source>
        <translation>&amp;Tekencategorie:</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Vorige categorie</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Volgende categorie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Note: double-click to jump to the upper/lower case counter part&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Tip: dubbelklik om naar de hoofdletter of kleine letter te springen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy &amp;to clipboard</source>
        <translation>Naar &amp;klembord kopiëren</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>Teken niet gevonden</translation>
    </message>
    <message>
        <source>The upper/lower case counterpart of &apos; %1 &apos; is not part of the provided character set. Sorry.</source>
        <translation>Helaas zit de hoofdletter of kleine letter bij &apos; %1 &apos; niet in de beschikbare tekenset.</translation>
    </message>
</context>
<context>
    <name>CNamedLock</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: geen map</translation>
    </message>
    <message>
        <source>%1: a folder of another user</source>
        <translation>%1: een map van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1: others may enter it</source>
        <translation>%1: anderen hebben er toegang toe</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path: %1</source>
        <translation>XDG_RUNTIME_DIR is geen absoluut pad: %1</translation>
    </message>
    <message>
        <source>No cache folder: neither XDG_CACHE_HOME nor HOME is an absolute path, and the user database names no home folder for this user</source>
        <translation>Geen cachemap: XDG_CACHE_HOME noch HOME is een absoluut pad, en de gebruikersdatabase noemt geen thuismap voor deze gebruiker</translation>
    </message>
</context>
<context>
    <name>COutsideText</name>
    <message>
        <source>The text has more than %1 paragraphs, the most the text pane takes at once.</source>
        <translation>De tekst heeft meer dan %1 alinea&apos;s, het maximum dat het tekstvlak in één keer opneemt.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters, the most the text pane takes at once.</source>
        <translation>De tekst is langer dan %1 tekens, het maximum dat het tekstvlak in één keer opneemt.</translation>
    </message>
    <message>
        <source>%1 Nothing was inserted.</source>
        <translation>%1 Er is niets ingevoegd.</translation>
    </message>
    <message>
        <source>The text makes a paragraph that would take the text pane too long to show: the window would stop answering at every key typed into it.</source>
        <translation>De tekst vormt een alinea die het tekstvlak te lang zou kosten om weer te geven: het venster zou bij elke toets die erin wordt getypt niet meer reageren.</translation>
    </message>
    <message>
        <source>The text has too many long paragraphs for the text pane to take at once: making sure that it can show them would take too long.</source>
        <translation>De tekst heeft te veel lange alinea&apos;s om in één keer in het tekstvlak te plaatsen: nagaan of het ze kan weergeven zou te lang duren.</translation>
    </message>
</context>
<context>
    <name>CPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Quorvane connection</source>
        <translation>&amp;Quorvane-verbinding</translation>
    </message>
    <message>
        <source>-- Bonjour is required text --</source>
        <translation>-- Bonjour is required text --</translation>
    </message>
    <message>
        <source>&amp;Install Bonjour Service</source>
        <translation>Bonjour-service &amp;installeren</translation>
    </message>
    <message>
        <source>Quorvane connection</source>
        <translation>Quorvane-verbinding</translation>
    </message>
    <message>
        <source>Document &amp;name:</source>
        <translation>Document&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;Publish document</source>
        <translation>Document &amp;publiceren</translation>
    </message>
    <message>
        <source>-- ConnectionDetails --</source>
        <translation>-- ConnectionDetails --</translation>
    </message>
    <message>
        <source>Bonjour browser:</source>
        <translation>Bonjour-browser:</translation>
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
        <translation>Kan de server niet starten: %1.</translation>
    </message>
</context>
<context>
    <name>CShortformTable</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The abbreviation &apos;%1&apos; exists already, with the text &apos;%2&apos;.

Replace that text with &apos;%3&apos;?</source>
        <translation>De afkorting &apos;%1&apos; bestaat al, met de tekst &apos;%2&apos;.

Die tekst vervangen door &apos;%3&apos;?</translation>
    </message>
    <message>
        <source>The abbreviation &apos;%1&apos; exists already, with the text &apos;%2&apos;.

Replace that text?</source>
        <translation>De afkorting &apos;%1&apos; bestaat al, met de tekst &apos;%2&apos;.

Die tekst vervangen?</translation>
    </message>
    <message>
        <source>New abbreviation</source>
        <translation>Nieuwe afkorting</translation>
    </message>
    <message>
        <source>Rename abbreviation</source>
        <translation>Afkorting hernoemen</translation>
    </message>
</context>
<context>
    <name>CTextDocumentViewerDialog</name>
    <message>
        <source>Text viewer</source>
        <translation>Tekstviewer</translation>
    </message>
</context>
<context>
    <name>CTextviewerDlg</name>
    <message>
        <source>Scribant twin view</source>
        <translation>Scribant tweede scherm</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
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
        <translation>Afkortingen [F5]</translation>
    </message>
    <message>
        <source>Shortforms</source>
        <translation>Afkortingen</translation>
    </message>
    <message>
        <source>Auto correction</source>
        <translation>Autocorrectie</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprekers</translation>
    </message>
    <message>
        <source>Start a new line with a Capital</source>
        <translation>Nieuwe regel met een hoofdletter beginnen</translation>
    </message>
    <message>
        <source>Use Capital letter after punctuation</source>
        <translation>Hoofdletter na een leesteken</translation>
    </message>
    <message>
        <source>Hit this stroke to avoid the shortform to expand</source>
        <translation>Druk op deze toets om het uitschrijven van de afkorting te voorkomen</translation>
    </message>
    <message>
        <source>Avoid-stroke:</source>
        <translation>Blokkeertoets:</translation>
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
        <translation>Druk op deze toets om de afkorting meteen uit te schrijven</translation>
    </message>
    <message>
        <source>Trigger-stroke:</source>
        <translation>Uitschrijftoets:</translation>
    </message>
    <message>
        <source>Script player [F7]</source>
        <translation>Scriptspeler [F7]</translation>
    </message>
    <message>
        <source>Appearance [F6]</source>
        <translation>Weergave [F6]</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>Voor&amp;instelling:</translation>
    </message>
    <message>
        <source>List with appearance presets. Typically one for each individual client or occasion.</source>
        <translation>Lijst met weergave-instellingen. Meestal één per klant of gelegenheid.</translation>
    </message>
    <message>
        <source>Create a duplicate of the current preset.</source>
        <translation>Een kopie van de huidige voorinstelling maken.</translation>
    </message>
    <message>
        <source>Remove the current preset.</source>
        <translation>De huidige voorinstelling verwijderen.</translation>
    </message>
    <message>
        <source>Main screen</source>
        <translation>Hoofdscherm</translation>
    </message>
    <message>
        <source>Second screen/beamer [F12]</source>
        <translation>Tweede scherm/beamer [F12]</translation>
    </message>
    <message>
        <source>Opening text</source>
        <translation>Openingstekst</translation>
    </message>
    <message>
        <source>Copies the opening text to the interpreter window.
(YOUR TEXT WILL BE OVERWRITTEN!)</source>
        <translation>Zet de openingstekst in het tekstvlak.
(UW TEKST WORDT OVERSCHREVEN!)</translation>
    </message>
    <message>
        <source>Show now</source>
        <translation>Nu tonen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Co&amp;mmand</source>
        <translation>&amp;Opdracht</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>A&amp;bout Scribant...</source>
        <translation>&amp;Over Scribant...</translation>
    </message>
    <message>
        <source>About Scribant</source>
        <translation>Over Scribant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit Scribant</source>
        <translation>Scribant afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>O&amp;pslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Appearance dock</source>
        <translation>&amp;Weergavepaneel</translation>
    </message>
    <message>
        <source>Manage appearance...</source>
        <translation>Weergave beheren...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&amp;Shortforms dock</source>
        <translation>&amp;Afkortingenpaneel</translation>
    </message>
    <message>
        <source>Manage shortforms...</source>
        <translation>Afkortingen beheren...</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Clear text</source>
        <translation>Tekst &amp;wissen</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Add new shortform quickly</source>
        <translation>&amp;Snel een afkorting toevoegen</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Script &amp;player</source>
        <translation>Script&amp;speler</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>S&amp;econd screen</source>
        <translation>&amp;Tweede scherm</translation>
    </message>
    <message>
        <source>Show text on two screens</source>
        <translation>Tekst op twee schermen tonen</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>&amp;Next line</source>
        <translation>&amp;Volgende regel</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>&amp;Reverse line</source>
        <translation>Regel &amp;terug</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Skip line</source>
        <translation>Regel &amp;overslaan</translation>
    </message>
    <message>
        <source>Alt+Shift+Right</source>
        <translation>Alt+Shift+Right</translation>
    </message>
    <message>
        <source>What is the &amp;time</source>
        <translation>Hoe laat &amp;is het</translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <source>Import/Export settings...</source>
        <translation>Instellingen importeren/exporteren...</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Auto-correction</source>
        <translation>Autocorrectie</translation>
    </message>
    <message>
        <source>Settings file not readable</source>
        <translation>Instellingenbestand onleesbaar</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1</source>
        <translation>De instellingen konden niet worden opgeslagen.

%1</translation>
    </message>
    <message>
        <source>The settings file could not be read:
%1

%2%3

Scribant starts with default settings. Before the settings are saved, the unreadable file is kept beside it under a name with &quot;.damaged&quot;.</source>
        <translation>Het instellingenbestand kon niet worden gelezen:
%1

%2%3

Scribant start met de standaardinstellingen. Voordat de instellingen worden opgeslagen, wordt het onleesbare bestand ernaast bewaard onder een naam met &quot;.damaged&quot;.</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (regel %1)</translation>
    </message>
    <message>
        <source>Move to Shortforms</source>
        <translation>Naar afkortingen verplaatsen</translation>
    </message>
    <message>
        <source>Move to Auto-correction</source>
        <translation>Naar autocorrectie verplaatsen</translation>
    </message>
    <message>
        <source>Move to Speakers</source>
        <translation>Naar sprekers verplaatsen</translation>
    </message>
    <message>
        <source>Specify name for new appearance configuration</source>
        <translation>Geef een naam op voor de nieuwe weergave-instelling</translation>
    </message>
    <message>
        <source>An appearance configuration named &apos;%1&apos; exists already. Please choose another name.</source>
        <translation>Er bestaat al een weergave-instelling met de naam &apos;%1&apos;. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Remove appearance configuration</source>
        <translation>Weergave-instelling verwijderen</translation>
    </message>
    <message>
        <source>Are you sure to remove the appearance configuration &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u de weergave-instelling &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This will overwrite your existing text! Do you want to proceed?</source>
        <translation>Hiermee wordt uw tekst overschreven! Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Press F11 to leave full screen mode.</source>
        <translation>Druk op F11 om het volledige scherm te verlaten.</translation>
    </message>
    <message>
        <source>Confirm clearing all text</source>
        <translation>Wissen van alle tekst bevestigen</translation>
    </message>
    <message>
        <source>You are about to erase all text. This cannot be undone.

Are you sure to clear all text?</source>
        <translation>U staat op het punt alle tekst te wissen. Dit kan niet ongedaan worden gemaakt.

Weet u zeker dat u alle tekst wilt wissen?</translation>
    </message>
    <message>
        <source>No second screen found</source>
        <translation>Geen tweede scherm gevonden</translation>
    </message>
    <message>
        <source>In order to show text on a secondary screen you need to extend your desktop.
Make sure a second screen or beamer is attached to your computer.

Do you want Scribant Reporter to try to extend your desktop for you?</source>
        <translation>Om tekst op een tweede scherm te tonen, moet u uw bureaublad uitbreiden.
Zorg ervoor dat er een tweede scherm of beamer op uw computer is aangesloten.

Wilt u dat Scribant Reporter probeert uw bureaublad voor u uit te breiden?</translation>
    </message>
    <message>
        <source>and download Scribant there.</source>
        <translation>en download Scribant daar.</translation>
    </message>
    <message>
        <source>Scribant also comes within the Karnodex tool collection; download that instead if you need further Karnodex programs too.</source>
        <translation>Scribant zit ook in de Karnodex-gereedschapsverzameling; download die in plaats daarvan als u ook andere Karnodex-programma&apos;s nodig hebt.</translation>
    </message>
    <message>
        <source>Extend your desktop</source>
        <translation>Bureaublad uitbreiden</translation>
    </message>
    <message>
        <source>Scribant does not extend your desktop by itself on this system.
Please extend your desktop onto the second screen or beamer in the display settings of your system, then hit F12 again.</source>
        <translation>Scribant breidt uw bureaublad op dit systeem niet zelf uit.
Breid uw bureaublad uit naar het tweede scherm of de beamer in de beeldscherminstellingen van uw systeem en druk daarna nogmaals op F12.</translation>
    </message>
    <message>
        <source>No backup of the settings</source>
        <translation>Geen reservekopie van de instellingen</translation>
    </message>
    <message>
        <source>The settings could not be saved:

%1

If Scribant closes anyway, the changes of this session to the lists and settings are lost.</source>
        <translation>De instellingen konden niet worden opgeslagen:

%1

Als Scribant toch sluit, gaan de wijzigingen van deze sessie in de lijsten en instellingen verloren.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Toch sluiten</translation>
    </message>
    <message>
        <source>%1

Scribant starts with default settings and leaves the file as it is. Settings are not saved while it is there.</source>
        <translation>%1

Scribant start met de standaardinstellingen en laat het bestand zoals het is. Instellingen worden niet opgeslagen zolang het er staat.</translation>
    </message>
    <message>
        <source>Hit F12 again</source>
        <translation>Druk nogmaals op F12</translation>
    </message>
    <message>
        <source>If all went well, you now have extended your desktop onto two screens.
Please hit F12 again to activate the second screen mode.</source>
        <translation>Als alles goed is gegaan, is uw bureaublad nu uitgebreid naar twee schermen.
Druk nogmaals op F12 om de tekst op het tweede scherm te tonen.</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;The script player is not included in this FREE Scribant software.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Surtitra, the other program of our house, brings a script player: a library manager for your scripts, a script editor, and an interactive search engine that finds the current place in a speech, or in the lyrics of a song, in real time while it is spoken or sung.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <extracomment>%1 is the address of the page that the link opens, %2 the address as shown.</extracomment>
        <translation>&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;De scriptspeler zit niet in deze GRATIS Scribant-software.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Surtitra, het andere programma van ons huis, heeft een scriptspeler: een bibliotheekbeheer voor uw scripts, een scripteditor en een interactieve zoekmachine die de huidige plaats in een toespraak, of in de tekst van een lied, vindt terwijl die wordt uitgesproken of gezongen.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Opening text too long</source>
        <translation>Openingstekst te lang</translation>
    </message>
    <message>
        <source>%1

Scribant starts with the default window layout and leaves the file as it is. The window layout is not saved while it is there.</source>
        <translation>%1

Scribant start met de standaardvensterindeling en laat het bestand zoals het is. Zolang het er staat, wordt de vensterindeling niet opgeslagen.</translation>
    </message>
    <message>
        <source>Window layout not readable</source>
        <translation>Vensterindeling onleesbaar</translation>
    </message>
    <message>
        <source>Cannot write file: %1: %2</source>
        <translation>Kan bestand niet schrijven: %1: %2</translation>
    </message>
    <message>
        <source>Settings file not converted</source>
        <translation>Instellingenbestand niet omgezet</translation>
    </message>
    <message>
        <source>Window layout not saved</source>
        <translation>Vensterindeling niet opgeslagen</translation>
    </message>
    <message>
        <source>The window layout could not be saved:

%1

The lists and settings were saved. If Scribant closes anyway, the window layout of this session is lost.</source>
        <translation>De vensterindeling kon niet worden opgeslagen:

%1

De lijsten en instellingen zijn opgeslagen. Als Scribant toch sluit, gaat de vensterindeling van deze sessie verloren.</translation>
    </message>
    <message>
        <source>The settings file is stored as UTF-16 or UTF-32 and could not be rewritten as UTF-8:
%1

Scribant goes on with the settings as they are.</source>
        <translation>Het instellingenbestand is opgeslagen als UTF-16 of UTF-32 en kon niet opnieuw als UTF-8 worden geschreven:
%1

Scribant gaat verder met de instellingen zoals ze zijn.</translation>
    </message>
    <message>
        <source>%1 The opening text stays in the settings but is not put into the text.</source>
        <translation>%1 De openingstekst blijft in de instellingen bewaard, maar wordt niet in de tekst gezet.</translation>
    </message>
    <message>
        <source>Settings folder not usable</source>
        <translation>Instellingenmap niet bruikbaar</translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be used:
%2

Scribant starts with the default settings and saves no settings in this session: changes to the lists and settings are lost when it closes, unless File, &quot;Import/Export settings...&quot; writes them to a file of your choice.</source>
        <translation>De instellingenmap &quot;%1&quot; kan niet worden gebruikt:
%2

Scribant start met de standaardinstellingen en slaat in deze sessie geen instellingen op: wijzigingen in de lijsten en instellingen gaan bij het sluiten verloren, tenzij Bestand, &quot;Instellingen importeren/exporteren...&quot; ze naar een bestand naar keuze schrijft.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant cannot be kept either.</source>
        <translation>Tekst die niet is opgeslagen wanneer afmelden of afsluiten Scribant beëindigt, kan ook niet worden bewaard.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant is kept in the home folder &quot;%1&quot;.</source>
        <translation>Tekst die niet is opgeslagen wanneer afmelden of afsluiten Scribant beëindigt, wordt bewaard in de thuismap &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The settings could not be saved:

%1

Scribant is being ended from outside (a logout, a shutdown or a closed terminal), so the changes of this session to the lists and settings are lost.</source>
        <translation>De instellingen konden niet worden opgeslagen:

%1

Scribant wordt van buitenaf beëindigd (afmelden, afsluiten of een gesloten terminal), dus de wijzigingen van deze sessie aan de lijsten en instellingen gaan verloren.</translation>
    </message>
    <message>
        <source>No backup of the settings file could be made:
%1

Scribant goes on with the settings as they are.</source>
        <translation>Er kon geen reservekopie van het instellingenbestand worden gemaakt:
%1

Scribant gaat verder met de instellingen zoals ze zijn.</translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be written:
%2

Scribant starts with the settings in it, but they cannot be saved: changes to the lists and settings are lost when it closes, unless File, &quot;Import/Export settings...&quot; writes them to a file of your choice.</source>
        <translation>Er kan niet in de instellingenmap &quot;%1&quot; worden geschreven:
%2

Scribant start met de instellingen die erin staan, maar kan ze niet opslaan: wijzigingen aan de lijsten en instellingen gaan verloren bij het sluiten, tenzij Bestand, &quot;Instellingen importeren/exporteren...&quot; ze naar een bestand naar keuze schrijft.</translation>
    </message>
    <message>
        <source>Text left unsaved when a logout or a shutdown ends Scribant is kept in the folder &quot;%1&quot;.</source>
        <translation>Tekst die niet is opgeslagen wanneer afmelden of afsluiten Scribant beëindigt, wordt bewaard in de map &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>My name is Rolo Quenby, your interpreter.

If this text is not well readable, please tell me so.</source>
        <translation>Mijn naam is Rolo Quenby, uw schrijftolk.

Als deze tekst niet goed leesbaar is, laat het me dan weten.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Your work has not been saved! Sure you want to start with an empty document?</source>
        <translation>Uw werk is niet opgeslagen! Weet u zeker dat u met een leeg document wilt beginnen?</translation>
    </message>
    <message>
        <source>Your work has not been saved!

Do you want to save the changes?</source>
        <translation>Uw werk is niet opgeslagen!

Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Tekstbestand openen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.* *)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Bestand opslaan als</translation>
    </message>
    <message>
        <source>Text files (*.txt);;Open Office Document files (*.odt);;Portable Document Format files (*.pdf);;All files (*.* *)</source>
        <translation>Tekstbestanden (*.txt);;OpenDocument-tekst (*.odt);;PDF-bestanden (*.pdf);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;:
%2.</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;:
%2.</source>
        <translation>Kan bestand &quot;%1&quot; niet schrijven:
%2.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scribant is already active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Check the taskbar or find it by pressing ALT+TAB.</source>
        <translation>&lt;b&gt;Scribant is al actief!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Kijk in de taakbalk of zoek het programma met ALT+TAB.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The program Surtitra Reporter is active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;You cannot run Scribant and Surtitra Reporter at the same time.</source>
        <translation>&lt;b&gt;Het programma Surtitra Reporter is actief!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scribant en Surtitra Reporter kunnen niet tegelijk draaien.</translation>
    </message>
    <message>
        <source>Scribant message</source>
        <translation>Scribant-melding</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Het bestand &quot;%1&quot; bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Unable to save pdf file.</source>
        <translation>Kan het pdf-bestand niet opslaan.</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Afkorting</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>No temporary file can be created in the folder &quot;%1&quot; (%2), so the file was left as it was</source>
        <translation>In de map &quot;%1&quot; kan geen tijdelijk bestand worden gemaakt (%2); het bestand is daarom niet gewijzigd</translation>
    </message>
    <message>
        <source>File created</source>
        <translation>Bestand gemaakt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Unknown request type</source>
        <translation>Onbekend soort verzoek</translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Het bestand is groter dan %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not read: %2</source>
        <translation>Het bestand &quot;%1&quot; is niet gelezen: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, so it was not overwritten</source>
        <translation>Het instellingenbestand &quot;%1&quot; kon niet worden gelezen en is daarom niet overschreven</translation>
    </message>
    <message>
        <source>Reply too large</source>
        <translation>Antwoord te groot</translation>
    </message>
    <message>
        <source>Hardcopy of:</source>
        <translation>Afdruk van:</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Voorinstellingen:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1: %2</source>
        <translation>Kan bestand niet lezen: %1: %2</translation>
    </message>
    <message>
        <source>Invalid Unicode text in file: %1</source>
        <translation>Ongeldige Unicode-tekst in bestand: %1</translation>
    </message>
    <message>
        <source>QJson: %1</source>
        <translation>Ongeldige JSON: %1</translation>
    </message>
    <message>
        <source>QJson: the file does not hold a JSON object</source>
        <translation>Ongeldige JSON: het bestand bevat geen JSON-object</translation>
    </message>
    <message>
        <source>The unreadable settings file could not be kept aside, so it was not overwritten: %1</source>
        <translation>Het onleesbare instellingenbestand kon niet apart worden bewaard en is daarom niet overschreven: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1: %2</source>
        <translation>Kan bestand niet schrijven: %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Kan %1 niet kopiëren naar %2: %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scribant cannot start.&lt;/b&gt;&lt;br&gt;&lt;br&gt;It found no place for the lock that keeps a second copy from running:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Scribant kan niet starten.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Er is geen plaats gevonden voor de vergrendeling die voorkomt dat een tweede exemplaar draait:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This is not a text file in UTF-8, UTF-16 or UTF-32</source>
        <translation>Dit is geen tekstbestand in UTF-8, UTF-16 of UTF-32</translation>
    </message>
    <message>
        <source>Some characters of the file &quot;%1&quot; could not be read and were replaced.
Save will ask for a new name, so that this file stays as it is.</source>
        <translation>Sommige tekens van het bestand &quot;%1&quot; konden niet worden gelezen en zijn vervangen.
Bij Opslaan wordt om een nieuwe naam gevraagd, zodat dit bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a device or another special file), so nothing was written to it</source>
        <translation>Dit is geen gewoon bestand (het is een map, een apparaat of een ander speciaal bestand); er is daarom niets naar geschreven</translation>
    </message>
    <message>
        <source>It was not read at start, so it was not written over</source>
        <translation>Het is bij het starten niet gelezen en is daarom niet overschreven</translation>
    </message>
    <message>
        <source>QJson: the values are nested more than %1 levels deep</source>
        <translation>Ongeldige JSON: de waarden zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>The file holds more than %1 values (list entries and settings)</source>
        <translation>Het bestand bevat meer dan %1 waarden (lijstitems en instellingen)</translation>
    </message>
    <message>
        <source>Written, the settings would take more than %1 or hold more than %2 values (list entries and settings), more than Scribant reads at start, so the file &quot;%3&quot; was left as it was</source>
        <translation>Weggeschreven zouden de instellingen meer dan %1 innemen of meer dan %2 waarden (lijstitems en instellingen) bevatten, meer dan Scribant bij het starten leest; het bestand &quot;%3&quot; is daarom niet gewijzigd</translation>
    </message>
    <message>
        <source>It cannot be handed to the INI reader (is /proc mounted?)</source>
        <translation>Het kan niet aan de INI-lezer worden doorgegeven (is /proc aangekoppeld?)</translation>
    </message>
    <message>
        <source>No working copy can be made in the folder &quot;%1&quot; (%2)</source>
        <translation>In de map &quot;%1&quot; kan geen werkkopie worden gemaakt (%2)</translation>
    </message>
    <message>
        <source>Its working copy in the folder &quot;%1&quot; could not be written (is the disk full?)</source>
        <translation>De werkkopie in de map &quot;%1&quot; kon niet worden geschreven (is de schijf vol?)</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; wordt opgeslagen…</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;: %2 of %3 pages written</source>
        <translation>&quot;%1&quot; wordt opgeslagen: %2 van %3 pagina&apos;s geschreven</translation>
    </message>
    <message>
        <source>The text is still being saved to &quot;%1&quot;.
Try again when the save is done.</source>
        <translation>De tekst wordt nog opgeslagen in &quot;%1&quot;.
Probeer het opnieuw wanneer het opslaan klaar is.</translation>
    </message>
    <message>
        <source>OpenDocument text cannot hold these characters of the text: %1.
They would be left out of &quot;%2&quot;; a text file (.txt) keeps them.

Save without them?</source>
        <translation>OpenDocument-tekst kan deze tekens van de tekst niet bevatten: %1.
Ze zouden uit &quot;%2&quot; worden weggelaten; een tekstbestand (.txt) behoudt ze.

Zonder deze tekens opslaan?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which cannot be reached (%3)</source>
        <translation>&quot;%1&quot; is een koppeling naar &quot;%2&quot;, dat niet bereikbaar is (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which is not a folder</source>
        <translation>&quot;%1&quot; is een koppeling naar &quot;%2&quot;, dat geen map is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; is geen map</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME is an absolute path, and the user database names no home folder for this user</source>
        <translation>XDG_CONFIG_HOME noch HOME is een absoluut pad, en de gebruikersdatabase noemt geen thuismap voor deze gebruiker</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to another user and lies in a folder that anybody may write to, so it is not followed and nothing was written</source>
        <translation>De koppeling &quot;%1&quot; is van een andere gebruiker en staat in een map waarin iedereen mag schrijven; ze wordt daarom niet gevolgd en er is niets geschreven</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; now belongs to you: its owner could not be kept. Its group and the users and groups its access list names keep their rights.</source>
        <translation>Het bestand &quot;%1&quot; is nu van u: de eigenaar kon niet worden behouden. De groep en de gebruikers en groepen in de toegangslijst behouden hun rechten.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; now belongs to you and your group: its owner and group could not be kept, so its former group has no rights to it any more. The users and groups its access list names keep theirs.</source>
        <translation>Het bestand &quot;%1&quot; is nu van u en uw groep: eigenaar en groep konden niet worden behouden, dus de vorige groep heeft er geen rechten meer op. De gebruikers en groepen in de toegangslijst behouden de hunne.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <translation>er staat al iets anders met die naam</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
</TS>
