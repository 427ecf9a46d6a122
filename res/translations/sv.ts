<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CAppearanceSettingsWidget</name>
    <message>
        <source>&amp;Font size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+&apos;-&apos; / Ctrl+&apos;+&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ackground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move your mouse pointer outside the text area!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto &amp;hide border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;scrollbar always</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAutoCorrectWidget</name>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List with shortform presets. Typically one for each individual client or occasion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/delete/print a preset list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the abbreviation here
(white spaces are allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the full text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the false here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the corrected text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create &amp;&amp; duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;special symbol...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify name for new shortform list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create duplicate from list &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the new list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list named &apos;%1&apos; exists already.
Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove shortform list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove the shortform list &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Managing shortforms is easy:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 To define a new shortform, double click &quot;New...&quot; and fill in the abbreviation + hit ENTER.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s text, double click the text, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To change a shortform&apos;s abbreviation, double click the abbreviation, modify it + hit ENTER.&lt;br&gt;&lt;br&gt;%1 To remove a shortform, double click the abbreviation field, clear it + hit ENTER.&lt;br&gt;&lt;br&gt;&lt;b&gt;You can also add a new shortform quickly while typing:&lt;/b&gt;&lt;br&gt;&lt;br&gt;%1 Hit the F9 function key, fill in the abbreviation + hit TAB.&lt;br&gt;Then fill in the text field + hit ENTER.&lt;br&gt;&lt;br&gt;TIP: Try a right-click on the textinput field to insert special symbol.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surtitra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEnterNameDialog</name>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--OptionalCheckbox--</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInsertSpecialSymbolsDialog</name>
    <message>
        <source>Insert special symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symbol category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Note: double-click to jump to the upper/lower case counter part&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextviewerDlg</name>
    <message>
        <source>Scribant twin view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scribant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortforms [F5]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortforms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new line with a Capital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Capital letter after punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit this stroke to avoid the shortform to expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid-stroke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit this stroke to immediately expand the shortform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger-stroke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script player [F7]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance [F6]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List with appearance presets. Typically one for each individual client or occasion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a duplicate of the current preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the current preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second screen/beamer [F12]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the opening text to the interpreter window.
(YOUR TEXT WILL BE OVERWRITTEN!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mmand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout Scribant...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Scribant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Scribant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appearance dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage appearance...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shortforms dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage shortforms...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add new shortform quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script &amp;player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;econd screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show text on two screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Shift+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the &amp;time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;The script player is not included in this FREE Scribant software.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Surtitra, the other program of our house, brings a script player: a library manager for your scripts, a script editor, and an interactive search engine that finds the current place in a speech, or in the lyrics of a song, in real time while it is spoken or sung.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;https://www.surtitra.com&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;www.surtitra.com&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/images/res/surstick.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read:
%1

%2%3

Scribant starts with default settings. Before the settings are saved, the unreadable file is kept beside it under a name with &quot;.damaged&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Shortforms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Auto-correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify name for new appearance configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An appearance configuration named &apos;%1&apos; exists already. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove appearance configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove the appearance configuration &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will overwrite your existing text! Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>My name is Rolo Quenby, your interpreter.

If this text is not well readable, please tell me so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your work has not been saved! Sure you want to start with an empty document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your work has not been saved!

Do you want to save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.* *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;Open Office Document files (*.odt);;Portable Document Format files (*.pdf);;All files (*.* *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Scribant is already active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Check the taskbar or find it by pressing ALT+TAB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;The program Surtitra Reporter is active!&lt;/b&gt;&lt;br&gt;&lt;br&gt;You cannot run Scribant and Surtitra Reporter at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribant message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters of the file &quot;%1&quot; could not be read and were replaced.
Saving over this file keeps them replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save odt file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save pdf file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
