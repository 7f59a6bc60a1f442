<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Monitor UPS Corvane</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>Sorveglia un UPS e spegne il computer in sicurezza.</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;Manuale utente&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Impostazione rapida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>Mostra le letture e gli eventi dell&apos;UPS, ne conserva i registri e applica le impostazioni di spegnimento del monitor.</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>Impossibile aprire il manuale utente %1.</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>Il manuale utente non è installato: %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Spegnimento tra:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> g </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>Dati di accesso</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nome account:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>Usa autenticazione sicura con password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>Il contenuto non può essere vuoto; al massimo 100 caratteri.</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>Il contenuto non può essere vuoto; al massimo 32 caratteri.</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>Suggerimento: serve a calcolare la capacità residua e l&apos;autonomia residua della batteria</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>Gruppi di batterie </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Intervallo:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Numero di batterie</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>Attiva la stima dell&apos;autonomia residua della batteria</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>Parametri di base</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>Potenza UPS(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(Intervallo:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>Capacità nominale della batteria(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(Intervallo:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>Data di installazione della batteria</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(AAAA/MM/GG)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>Tensione di piena carica per batteria(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(Intervallo:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>Tensione di fine scarica per batteria(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>Tempo di carica di equalizzazione(min)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>Tempo di carica di mantenimento(min)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>Tabella di scarica a corrente costante</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>Definita dall&apos;utente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>Eliminare i</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>record?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>Più vecchi di un mese</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>Più vecchi di tre mesi</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>Più vecchi di sei mesi</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>Più vecchi di un anno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>Eliminare davvero i record più vecchi di un mese?</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>Eliminare davvero i record più vecchi di tre mesi?</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>Eliminare davvero i record più vecchi di sei mesi?</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>Eliminare davvero i record più vecchi di un anno?</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>Eliminare davvero tutti i record?</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>Ultimo spegnimento:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>File chiusi l&apos;ultima volta:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>File salvati l&apos;ultima volta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>Tabella di scarica a potenza costante</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>Se non c&apos;è un parametro corrispondente, usare il valore 0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>Tempo(min)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>Potenza(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>Numero di righe valide della tabella di scarica </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>Il numero impostato è fuori da 2-20, modificarlo!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>Controllo UPS</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Test batteria 10 secondi</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Test fino a batteria scarica</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>Attiva/disattiva cicalino</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Annulla test</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Annulla spegnimento</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Test batteria</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto/i</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Spegni SO e UPS</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>Accensione e spegnimento automatici</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>Potenza nominale:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>Accensione automatica</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>set</source>
        <translation>imposta</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>Potenza di accensione:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>Ritardo di accensione:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>Potenza di spegnimento:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>Ritardo di spegnimento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>Test batteria 10 secondi?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>Test fino a batteria scarica?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>Attivare/disattivare il cicalino?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>Annullare il test?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>Annullare lo spegnimento?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test batteria</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>Spegnere SO e UPS?
Suggerimento: controllare i parametri di spegnimento
in &apos;Impostazioni&apos; prima di eseguire il comando </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>Suggerimento: alcuni apparecchi non supportano questi comandi!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>Suggerimento: la funzione è supportata solo dalla serie ad alta frequenza e funziona in modalità bypass o standby!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>Valore fuori intervallo %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>Questo collegamento all&apos;UPS non ha un comando di annullamento. L&apos;UPS spegne comunque l&apos;uscita allo scadere del ritardo, e uno spegnimento già avviato avviene comunque prima.</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>Dati binari</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>Seleziona data:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Cancella </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>apertura del file non riuscita</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>E-mail attivato</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>Nome visualizzato del mittente:</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>Indirizzo e-mail del mittente:</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>Indirizzo server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>Porta server SMTP:</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>Il server richiede l&apos;autenticazione con password</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Impostazione eventi</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>Ora di invio del rapporto dati giornaliero (HH:MM:SS)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>Giorno di invio del rapporto mensile eventi</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>Formato dell&apos;indirizzo e-mail non valido!</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>Aggiungi indirizzo e-mail</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>Modifica indirizzo e-mail</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Dati di accesso</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>I campi &quot;Mittente&quot; non possono essere vuoti!</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrato:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>E-mail inviata correttamente!</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>Invio dell&apos;e-mail non riuscito: errore di rete o di configurazione!</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>La porta del server SMTP deve essere un numero da 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
    <message>
        <source>UPS Report</source>
        <translation>Rapporto UPS</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrato:</translation>
    </message>
</context>
<context>
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> Indirizzo ripetuto!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>Formato dell&apos;indirizzo non valido!</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descrizione evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>Impostazione eventi</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1: permesso negato; questo utente non ha il diritto di aprirla</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1: permesso negato; questo utente potrà aprirla dopo essersi unito al gruppo &quot;%2&quot; e aver effettuato di nuovo l&apos;accesso</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1: la porta non esiste; il dispositivo è scollegato o il nome è errato</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1: la porta è occupata; un altro programma la sta usando</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1: la porta è occupata; la sta usando %2 (processo %3)</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1: la porta è occupata; la sta usando il processo %2</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1: il file di blocco %2 dell&apos;utente %3 non è più valido: il suo processo %4 è terminato; eliminarlo come root oppure riavviare il computer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1: il file di blocco %2 dell&apos;utente %3 non è più valido: il suo processo %4 (%5) è terminato; eliminarlo come root oppure riavviare il computer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: il file di blocco %2 dell&apos;utente %3 non indica alcun processo; se nessun altro programma usa la porta, eliminarlo (come root se necessario) oppure riavviare il computer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: impossibile leggere il file di blocco %2 dell&apos;utente %3; se nessun altro programma usa la porta, eliminarlo (come root se necessario) oppure riavviare il computer</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1: impossibile aprire la porta: %2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Scheda 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Scheda 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Registro dati</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>Registro SMS</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Registro debug</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>Spazio disponibile:</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Spazio totale:</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>Spazio disponibile inferiore a 50 MB!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Tensione ingresso</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Tensione di ingresso anomala</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensione di uscita</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Livello di carico</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Allarme acustico</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Cicalino disattivato</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Cicalino attivato</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Spegnimento attivo</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Test in corso</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Tipo di UPS</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Stato dell&apos;UPS</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS funzionante</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Guasto UPS</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Modalità di funzionamento dell&apos;UPS</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Modalità inverter</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modalità bypass</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Riduzione di tensione attiva</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Stato della rete</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Rete presente</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Anomalia rete</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Tensione nominale</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Corrente nominale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Modello UPS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Tensione di ingresso fase R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Tensione di ingresso fase S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Tensione di ingresso fase T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Tensione di uscita fase R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Tensione di uscita fase S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Tensione di uscita fase T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Carico fase R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Carico fase S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Carico fase T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Corrente di carica</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequenza di bypass</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequenza di uscita</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>In funzione</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Stato del raddrizzatore</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Stato di carica della batteria</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Carica di mantenimento</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Carica rapida</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Stato del sistema</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>CA regolare</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Alimentazione da batteria</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Trifase/trifase</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Trifase/monofase</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Spegnimento per batteria scarica</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Errore di sequenza fasi del raddrizzatore</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Stato dell&apos;inverter</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Stato del commutatore statico</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Stato CA del bypass</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Regolare</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Stato dell&apos;interruttore di bypass</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Frequenza di bypass anomala</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Spegnimento per cortocircuito</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Spegnimento per sovratemperatura</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Spegnimento per guasto</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Spegnimento per sovraccarico</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Spegnimento per interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Spegnimento per sovratensione CC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Tensione raddrizzatore</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Frequenza raddrizzatore</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensione di bypass</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Allarme acustico disattivato</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Allarme acustico attivato</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Modalità di spegnimento non attiva</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Modalità di spegnimento attiva</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Test terminato</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Test avviato</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>UPS on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>UPS off-line</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS funzionante</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Guasto UPS</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS in modalità inverter</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS in modalità bypass</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Tensione della batteria regolare</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Rete elettrica ripristinata</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Raddrizzatore fermo</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Raddrizzatore in funzione</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Batteria in carica di mantenimento</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Batteria in carica rapida</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>CA del sistema regolare</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Sistema alimentato da batteria</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Ingresso trifase, uscita trifase</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Ingresso trifase, uscita monofase</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Batteria regolare</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Spegnimento per batteria scarica rientrato</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Spegnimento per batteria scarica</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Errore di sequenza fasi del raddrizzatore rientrato</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Errore di sequenza fasi del raddrizzatore</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Inverter fermo</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Inverter in funzione</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Commutatore statico in modalità bypass</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Commutatore statico in modalità inverter</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>CA del bypass anomala</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>CA del bypass regolare</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Interruttore di bypass aperto</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Frequenza di bypass regolare</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Frequenza di bypass anomala</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Spegnimento per cortocircuito rientrato</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Spegnimento per cortocircuito</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Spegnimento per sovratemperatura rientrato</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Spegnimento per sovratemperatura</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Spegnimento per guasto rientrato</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Spegnimento per guasto</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Spegnimento per sovraccarico rientrato</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Spegnimento per sovraccarico</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Spegnimento per interruttore di bypass chiuso rientrato</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Spegnimento per interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Sovratensione CC rientrata</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Sovratensione CC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Arresto di emergenza rientrato</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Rete presente</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Mancanza rete</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Spegnimento non attivo</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Spegnimento attivo</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Comando di test della batteria</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Comando di disattivazione del cicalino</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Comando di annullamento del test</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Comando di annullamento dello spegnimento</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Comando di spegnimento dell&apos;UPS</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Comando di standby dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Comando pianificato di accensione dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Comando pianificato di spegnimento dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Comando di test pianificato</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS connesso</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS non connesso</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>Questo è un SMS di prova!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Questa è un&apos;e-mail di prova</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Arresto del sistema operativo</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail inviata correttamente</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Invio dell&apos;e-mail non riuscito</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Conto alla rovescia pianificato avviato</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Conto alla rovescia pianificato annullato</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Accensione automatica impostata correttamente</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Impostazione dell&apos;accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Potenza di accensione automatica impostata correttamente</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Impostazione della potenza di accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Ritardo di accensione automatica impostato correttamente</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Impostazione del ritardo di accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Spegnimento automatico impostato correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Impostazione dello spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Potenza di spegnimento automatico impostata correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Impostazione della potenza di spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Ritardo di spegnimento automatico impostato correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Impostazione del ritardo di spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Numero di batterie</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Gruppi di batterie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>File chiusi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Nessuna comunicazione&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Connessione in corso&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Errore di comunicazione&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Apertura non riuscita&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Tempo di scarica della batteria</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Arresto del sistema tra</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Tempo residuo della batteria</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Tempo di funzionamento:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Tempo di funzionamento:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta seriale chiusa</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Apertura della porta seriale non riuscita&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Nessuna SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM non registrata sulla rete</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Connessione al modem non riuscita</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Modem connesso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Vuoi uscire da </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1 (demo)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Dati di targa</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Schedule management</source>
        <translation>Gestione pianificazioni</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>Controllo UPS</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>È la porta dell&apos;UPS</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>Parametri generali</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>Stima dell&apos;autonomia residua della batteria</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>Il conto alla rovescia per batteria scarica non può superare %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>La porta di comunicazione SMS e la porta di comunicazione dell&apos;UPS non possono essere uguali!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>L&apos;account e la password della posta non possono essere vuoti!</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>Impossibile scrivere le impostazioni nella cartella %1. Sono in uso ora, ma al prossimo avvio non ci saranno.</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>Le impostazioni sono state importate o ripristinate e avranno effetto al prossimo avvio del programma. Fino ad allora nulla di quanto impostato in questa finestra può essere salvato: OK la chiude senza salvare, Annulla torna alla finestra.</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>impossibile interrogare systemd-logind (%1)</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>impossibile interrogare systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>questo utente non può spegnere la macchina</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>questo utente può spegnere la macchina solo dopo aver digitato una password</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>questo sistema non può spegnersi</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind risponde &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>Uno spegnimento non riuscirebbe: %1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>Lo spegnimento non è riuscito</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>Lo spegnimento non è riuscito: %1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>Il guardiano di spegnimento non può avviarsi</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>Il guardiano di spegnimento non può avviarsi: %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>Uno spegnimento dell&apos;esecuzione precedente è in attesa per le %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>Uno spegnimento dell&apos;esecuzione precedente è in attesa per le %1; «Annulla spegnimento» lo ferma non appena l&apos;UPS accetta l&apos;annullamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>L&apos;applicazione è già in esecuzione!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>g:</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valori nominali</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Sorgente di uscita</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modalità batteria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modalità rete</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>Pianificazione settimanale</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>Pianificazione speciale</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>Prossimo spegnimento:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>Prossima accensione:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>Prossimo autotest:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>Suggerimento: non si può programmare solo l&apos;accensione dell&apos;UPS; prima di usare la pianificazione
impostare i parametri di spegnimento in Impostazioni</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>Ora di spegnimento</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>Ora di accensione</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;Autotest UPS </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>minuto/i&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;Accendi UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;Spegni UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;Test fino a batteria scarica &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;Autotest UPS 10s&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;Spegni UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;Autotest UPS 10s&gt;&gt; </translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Anomalia della rete elettrica
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Spegnimento pianificato
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Spegnimento pianificato
Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Anomalia della rete elettrica
Tensione della batteria bassa
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Spegnimento pianificato
Anomalia della rete elettrica
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Finestra di allarme</translation>
    </message>
</context>
<context>
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 non è un file eseguibile</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>Parametri di spegnimento</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>In caso di mancanza rete, spegnere il SO tra:</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>Con batteria scarica, spegnere il SO tra:</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>Spegnere il sistema operativo</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>Spegnere l&apos;uscita dell&apos;UPS</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>Tempo per spegnere il SO prima che l&apos;UPS si spenga:</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>Parametri aggiuntivi</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>Selezionare il percorso in cui salvare tutti i documenti aperti</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>Eseguire un programma esterno</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>Tempo massimo di esecuzione:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>Selezionare il percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>Tensione ingresso (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>Tensione ingresso anomala (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>Tensione uscita (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>Carico (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frequenza ingresso (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensione batteria (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacità batteria (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>Autonomia residua batteria (min)</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensione ingresso</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensione ingresso anomala</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensione uscita</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Nessuna comunicazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Comunicazione riuscita</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Giorno,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stato della comunicazione</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Comunicazione SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Stato della comunicazione</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Modello del modulo</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Produttore del modulo</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Qualità del segnale</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versione del software</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Indirizzo del centro messaggi</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta seriale chiusa</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Apertura della porta seriale non riuscita</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>La porta seriale è quella dell&apos;UPS</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Nessuna SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM non registrata in rete</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Comunicazione OK</translation>
    </message>
</context>
<context>
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descrizione evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>Inserire il numero di telefono!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>Numero di telefono ripetuto!</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>SMS attivato</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>Impostazioni SMS</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta di comunicazione:</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>Tipo di modem:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Numeri di telefono</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Impostazione eventi</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>Telefono di prova:</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>(Suggerimento: aggiungere il prefisso internazionale prima del numero!)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>Aggiungi numero di telefono</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>Modifica numero di telefono</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>Inserire il prefisso internazionale prima del numero di prova!</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>Inserire il numero di telefono di prova!</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensione ingresso</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensione ingresso anomala</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensione uscita</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensione ingresso R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensione ingresso S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensione ingresso T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensione bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensione bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensione bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensione uscita R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensione uscita S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensione uscita T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carico R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carico S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carico T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente di scarica batteria</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequenza bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequenza uscita</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>Impostazioni dell&apos;agente SNMP</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>Avvia l&apos;agente SNMP</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Notifica trap</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Avviso: la community deve essere uguale a quella del computer host, altrimenti non si comunica&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>Indirizzo IP errato, inserirlo di nuovo!</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP ripetuto, inserirlo di nuovo!</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modalità di monitoraggio:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta di comunicazione:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>Parametri generali</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>All&apos;avvio automatico, esegui nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>Finestra di allarme, intervallo:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(Minimo: 10 s)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>Intervallo di registrazione dati:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(Minimo: 30 s)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>Preavviso spegnimento UPS:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>Cambia la lingua dell&apos;interfaccia (richiede il riavvio)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>Importa file di impostazioni esterno (richiede il riavvio)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>Esporta le impostazioni in un file</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>Ripristina le impostazioni predefinite (richiede il riavvio)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS monofase (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trifase (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS monofase (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trifase (USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>File di configurazione (*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>Impossibile esportare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>Impossibile esportare le impostazioni in %1: non ci sono ancora file di impostazioni da esportare.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>Impossibile esportare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>Usando questo file di configurazione la configurazione attuale andrà persa. Continuare?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 contiene voci esterne alla cartella delle impostazioni; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>Ripristinando la configurazione predefinita quella attuale andrà persa. Continuare?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Impostazione parametri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>Le impostazioni di %1 sono state importate. Avranno effetto al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 non è un archivio di impostazioni o non contiene file; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>Impossibile decomprimere %1: è danneggiato o più grande di quanto possa essere una cartella delle impostazioni. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 non è un archivio di impostazioni: il suo %2 non è una tabella che questo programma possa leggere. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>Impossibile importare le impostazioni di %1: non è stato possibile sostituire %2 nella cartella delle impostazioni. La cartella delle impostazioni è rimasta com&apos;era.</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>Il programma userà allora la porta %1 in modalità %2 (ora la porta %3 in modalità %4).</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>Questi valori dell&apos;archivio non sono validi; verranno usati i valori predefiniti:</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2 (predefinito %3)</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 non è un archivio di impostazioni: non contiene param.ini al livello principale. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 non è un archivio di impostazioni: il suo param.ini non contiene impostazioni di questo programma. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>non c&apos;è più spazio libero sul disco di %1</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 si trova su un disco di sola lettura</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>questo utente non ha il permesso di modificare %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>questo utente non ha il permesso di leggere %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>Impossibile esportare le impostazioni in %1: %2 è un collegamento a qualcosa che non è un file.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>Impossibile importare le impostazioni di %1: non è stato possibile sostituire %2 nella cartella delle impostazioni (%3). La cartella delle impostazioni è rimasta com&apos;era.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 non è un archivio di impostazioni: contiene %2 voci, mentre un archivio di impostazioni ne contiene al massimo %3. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Impossibile leggere %1: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>Impossibile importare le impostazioni di %1: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>Importazione delle impostazioni di %1 in corso...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Interruzione dell&apos;importazione in corso...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>e altri %1 (sono tutti elencati nei dettagli)</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Pagina corrente:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Totale: 0 pagine</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale: </translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform> pagina</numerusform>
            <numerusform> pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>Data dell&apos;attività:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>Accendi l&apos;UPS</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Spegni il sistema e l&apos;UPS</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Test fino a bassa tensione della batteria</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Test della batteria di 10 secondi</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Test della batteria</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto/i</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>Gestione attività</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>Tensione ingresso R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>Tensione ingresso S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>Tensione ingresso T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>Tensione bypass R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>Tensione bypass S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>Tensione bypass T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>Tensione uscita R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>Tensione uscita S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>Tensione uscita T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>Carico R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>Carico S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>Carico T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensione batteria (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacità batteria (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>Autonomia residua batteria (min)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>Corrente di scarica batteria (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frequenza ingresso (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>Frequenza bypass (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>Frequenza uscita (Hz)</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensione ingresso R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensione ingresso S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensione ingresso T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensione bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensione bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensione bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensione uscita R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensione uscita S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensione uscita T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carico R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carico S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carico T</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente di scarica batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequenza bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequenza uscita</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Dati di ingresso</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Dati di uscita</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Dati di bypass</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Livello di carico</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Tensione ingresso</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensione di uscita</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Percentuale di carico</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequenza di uscita</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensione di bypass</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequenza di bypass</translation>
    </message>
</context>
<context>
    <name>ThreePhaseStateView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Nessuna comunicazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stato della comunicazione</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stato della batteria</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modalità bypass</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modalità batteria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modalità rete</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Batteria normale</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valori nominali</translation>
    </message>
</context>
<context>
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Impostazione ora</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>Modalità aggiornamento:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>Seleziona tipo:</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>apertura del file non riuscita</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modalità di monitoraggio:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta di comunicazione:</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>Numero di batterie:</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Intervallo: 1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Configurazione guidata</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS monofase (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trifase (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS monofase (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trifase (USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>Questa procedura configura i parametri di comunicazione e il numero di batterie; fare clic su Avanti per continuare.</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>Per impostare in dettaglio una funzione o un parametro, fare clic sul pulsante sopra la sezione relativa.</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>Protocolli di comunicazione supportati: UPS monofase su porta seriale, UPS trifase su porta seriale, il nostro protocollo USB monofase, il nostro protocollo USB trifase e il protocollo USB monofase Reza (VUD).</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>Per un UPS online occorre impostare il numero di batterie per ottenere la tensione totale delle batterie.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
</TS>
